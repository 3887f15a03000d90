/*
 * Moves a content object behind a clipped view by one number, `offset`, which is 0 at the start of
 * the content. Drags, the wheel and ScrollTo change the offset or set a destination, and
 * LateUpdate then advances it: a drag comes first, then a destination, then free coasting.
 * PlaceContent turns the offset into a position. Both ends follow from the present sizes on each
 * use, so content may grow or shrink at any time.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/clip_rect.h"
#include "engine/runtime/time.h"
#include "engine/scene/object.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Rates are per second: after 1 / rate seconds about a third is left.
constexpr float kFrictionRate = 3;
constexpr float kEdgeBrakeRate = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocitySmoothingRate = 25;
/// The share of the finger's movement that the content follows beyond its ends.
constexpr float kOverdrag = 0.35f;
constexpr float kWheelStep = 160;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.25f;

// The exponential makes the result independent of the frame rate: two steps of 0.05 seconds leave
// the same gap as one of 0.1. At rate 12, a gap of 100 shrinks to about 30 in 0.1 seconds.
// Snapping when close lets the value reach the goal exactly, which LateUpdate tests for.
float Approach(float value, float goal, float rate, float seconds) {
    const float gap = (value - goal) * std::exp(-rate * seconds);
    return std::abs(gap) < kRestDistance ? goal : goal + gap;
}

}  // namespace

ScrollView::ScrollView(Object& content, Axis axis) : content(content), axis(axis) {
    // Tied to the leading edge, the content shows its beginning at offset 0 whatever its length.
    const Vec2 start = axis == Axis::Horizontal ? anchor::kLeft : anchor::kTop;
    content.AnchorTo(start);
}

void ScrollView::Awake() {
    Control::Awake();
    if (!GetObject().Get<ClipRect>()) GetObject().Add<ClipRect>();
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = content->LocalRect().Size() - GetObject().LocalRect().Size();
    // Content shorter than the view gives 0, so it has nowhere to scroll and the range in Clamped
    // stays valid.
    return std::max(0.f, axis == Axis::Horizontal ? excess.x : excess.y);
}

float ScrollView::Clamped(float value) const {
    return std::clamp(value, 0.f, MaxOffset());
}

void ScrollView::SetOffset(float value) {
    offset = Clamped(value);
    // Speed and destination are both cleared, or the next LateUpdate would move the content away
    // again.
    velocity = 0;
    destination.reset();
    PlaceContent();
}

void ScrollView::ScrollTo(const Object& item, bool animated) {
    // Items added in this frame may not have been placed yet, and the measurement below needs
    // their final positions.
    if (Layout* layout = content->Get<Layout>()) layout->Arrange();
    const float fromStart = Along(content->ToLocal(item.WorldRect().Center()));
    // Half the view is taken off to bring the item to the middle: an item at 900 in a view of 600
    // gives offset 600. Items near an end are clamped and sit off centre.
    const float centred = fromStart - std::abs(Along(GetObject().LocalRect().Size())) / 2;
    if (animated) {
        destination = Clamped(centred);
    } else {
        SetOffset(centred);
    }
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = 0;
    lastOffset = offset;
    destination.reset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float moved = Along(GetObject().LocalToWorld().Inverse().ApplyToVector(event.worldDelta));
    // The content follows the finger, so the offset runs against the movement. Past an end, a
    // movement of 100 shifts it by only 35.
    offset -= offset == Clamped(offset) ? moved : moved * kOverdrag;
}

void ScrollView::OnWheel(float notches) {
    // Builds on a destination still being approached, so quick notches add up: two notches of -1
    // from offset 0 aim at 320, not 160.
    destination = Clamped(destination.value_or(offset) - notches * kWheelStep);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    // Also keeps the division by `seconds` below from dividing by zero.
    if (seconds <= 0) return;
    if (dragging) {
        // Smoothed over several frames, so one uneven frame does not decide the speed on release.
        // A finger held still lets the speed fade, and the content then stays put.
        velocity = Approach(velocity, (offset - lastOffset) / seconds, kVelocitySmoothingRate, seconds);
    } else if (destination) {
        velocity = 0;
        offset = Approach(offset, *destination, kSpringRate, seconds);
        if (offset == *destination) destination.reset();
    } else {
        Coast(seconds);
    }
    lastOffset = offset;
    PlaceContent();
}

// Moves first and then looks whether that went past an end. Inside, only friction slows the
// content. Outside, the much stronger brake stops it while the spring draws it back to the nearest
// end.
void ScrollView::Coast(float seconds) {
    offset += velocity * seconds;
    const float inside = Clamped(offset);
    velocity = Approach(velocity, 0, offset == inside ? kFrictionRate : kEdgeBrakeRate, seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    offset = Approach(offset, inside, kSpringRate, seconds);
}

void ScrollView::PlaceContent() {
    const float spareWidth = std::max(0.f, GetObject().LocalRect().Size().x - content->LocalRect().Size().x);
    // A growing offset moves horizontal content left and vertical content up. Content narrower
    // than the view is centred when it scrolls horizontally.
    const Vec2 position = axis == Axis::Horizontal ? Vec2{spareWidth / 2 - offset, 0} : Vec2{0, offset};
    if (content->Position() != position) content->SetPosition(position);
}

}  // namespace engine
