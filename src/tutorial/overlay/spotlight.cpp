/*
 * Keeps one hole of the overlay on its target and decorates it. Create builds the marks once;
 * Follow has to be called again whenever the target may have moved, and answers the shape to cut.
 * Both share focus, which a tween raises from 0 to 1: it fades the marks in and narrows the cut.
 * The tweens are unscaled, so they run on while game time stands still.
 */
#include "tutorial/overlay/spotlight.h"

#include <algorithm>
#include <array>

#include "core/motion/pops.h"
#include "core/ui/kit.h"
#include "engine/input/collider.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

/// Around the target.
constexpr float kMargin = 18;
constexpr float kRectRadius = 40;
/// A round hole over a target of nearly equal sides is a circle; over any other, a capsule.
constexpr float kCircleAspect = 1.3f;

constexpr float kFocusSeconds = 0.35f;
// Widens the cut by 220 at focus 0, by 110 at 0.5 and by nothing at 1.
constexpr float kUnfocusedMargin = 220;
constexpr float kRippleSeconds = 1.1f;
constexpr float kRippleGrowth = 70;

/// From the hole's rim to the arrow's tip, which bobs between there and the rim.
constexpr float kArrowGap = 36;
// Less than the gap of 36, so the tip turns back 6 short of the rim.
constexpr float kArrowTravel = 30;
constexpr float kArrowSeconds = 0.65f;
/// In the order of Orientation.
constexpr std::array<Vec2, 4> kDirections{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

constexpr float kHandSeconds = 0.45f;

// A collider's bounds win over the object's rectangle, so the hole fits what takes the taps.
Rect WorldBounds(const Object& object) {
    const Collider* collider = object.Get<Collider>();
    return collider ? object.LocalToWorld().Bounds(collider->LocalBounds()) : object.WorldRect();
}

Object& AddRing(Object& parent, Sprite sprite, Color color) {
    Object& ring = ui::Fill(parent, "Ring");
    ring.Add<Image>(sprite).SetColor(color);
    return ring;
}

}  // namespace

Spotlight& Spotlight::Create(Object& parent, const ActiveAreaData& area, bool invitesTap) {
    Object& target = area.target();
    Object& hole = parent.AddChild("Hole");
    auto& spotlight = hole.Add<Spotlight>(target, area.useRectArea);
    spotlight.Follow();
    spotlight.marks = ui::Fill(hole, "Marks");
    AddRing(spotlight.marks, spotlight.RingSprite(), area.hasYellowCircle ? Color::Hex(0xffd21f) : kWhite);
    if (invitesTap) spotlight.AddRipple();
    if (area.arrow) {
        spotlight.AddArrow(*area.arrow);
    } else if (invitesTap) {
        spotlight.AddHand();
    }
    const auto setFocus = [&spotlight](float focus) {
        spotlight.focus = focus;
        // Squared, so the marks lag behind the closing hole: at focus 0.5 their opacity is 0.25.
        spotlight.marks->SetOpacity(focus * focus);
    };
    // Hides the marks at once, rather than from the tween's first step.
    setFocus(0);
    TweenValue(spotlight, 0, 1, kFocusSeconds, setFocus, Ease::OutCubic).SetUnscaled();
    return spotlight;
}

Sprite Spotlight::RingSprite() const {
    return isRect ? "tutorial/ring_square" : "tutorial/ring_round";
}

bool Spotlight::HasTarget() const {
    // Ask this before Follow, which uses the target without a check.
    return target && target->IsActiveInHierarchy();
}

Hole Spotlight::Follow() {
    Object& hole = GetObject();
    // The hole's position and size count in its parent's space, so the world bounds are brought
    // there first.
    const Rect bounds = hole.Parent()->LocalToWorld().Inverse().Bounds(WorldBounds(target));
    Vec2 size = bounds.Size() + 2 * kMargin;
    // The braces make minmax return copies, so both values survive the change of size below.
    const auto [shorter, longer] = std::minmax({size.x, size.y});
    // With the margin, a 100 by 90 target gives 136 by 126, near enough to become a 136 circle;
    // 200 by 60 gives 236 by 96 and stays a capsule.
    if (!isRect && longer < shorter * kCircleAspect) size = Vec2(longer);
    hole.SetPosition(bounds.Center());
    hole.SetSize(size);

    // The extra goes into the returned cut alone; the object keeps its final size, and the marks
    // with it.
    const float extra = (1 - focus) * kUnfocusedMargin;
    return {Rect::Around(bounds.Center(), size).Grown(Vec2(extra)), (isRect ? kRectRadius : longer) + extra};
}

void Spotlight::DrawAttention() {
    Bounce(marks, {0.12f, 0.12f}, 0.4f, 5).SetUnscaled();
}

void Spotlight::AddRipple() {
    Object& ripple = AddRing(marks, RingSprite(), kWhite);
    // Growth and fade last equally long, so each ripple has vanished when the loop starts over.
    TweenSize(ripple, Vec2(kRippleGrowth), kRippleSeconds, Ease::OutCubic).SetLoops(kForever).SetUnscaled();
    TweenOpacity(ripple, 0, kRippleSeconds, Ease::OutQuad).SetLoops(kForever).SetUnscaled();
}

void Spotlight::AddArrow(Orientation orientation) {
    // The number of the orientation picks both direction and turn. Number 1 is {1, 0}, turned by
    // -90: the arrow hangs on the left rim, starts at x -36 and bobs to -6.
    const auto index = static_cast<size_t>(orientation);
    const Vec2 direction = kDirections.at(index);
    const Vec2 rim = anchor::kCenter - direction / 2.f;
    Object& arrow = ui::Icon(marks, "tutorial/arrow").GetObject();
    arrow.SetName("Arrow");
    arrow.Add<Collider>();
    arrow.SetAnchors(rim, rim);
    arrow.SetPivot(anchor::kTop);
    arrow.SetRotation(-90.f * static_cast<float>(index));
    arrow.SetPosition(-direction * kArrowGap);
    TweenPosition(arrow, arrow.Position() + direction * kArrowTravel, kArrowSeconds, Ease::OutSine)
        .SetLoops(kForever, LoopType::Yoyo)
        .SetUnscaled();
}

void Spotlight::AddHand() {
    Object& hand = ui::Icon(marks, "tutorial/hand").GetObject();
    hand.Add<Collider>();
    // Turn and position both apply to this point of the picture, near its top edge.
    hand.SetPivot({0.36f, 0.97f});
    hand.SetRotation(28);
    hand.SetPosition({56, -56});
    TweenPosition(hand, {26, -16}, kHandSeconds, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo).SetUnscaled();
}

}  // namespace vantorel
