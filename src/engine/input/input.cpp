/*
 * Turns queued window input into touches and calls on the scene's handlers. BeginFrame, subscribed
 * to the input phase, drops the touches that ended, marks the rest as stationary and drains the
 * queue through the Handle overloads. A pointer goes on to Press, Move or Lift, which update its
 * Touch and send events to the receivers that Press chose. As those are fixed at the press, a drag
 * keeps reporting to the same object wherever the finger goes.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/fault.h"
#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/search.h"

namespace engine {
namespace {

/// How far a finger moves before a press becomes a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.015f;

template <class Hook, class Argument>
void Send(Ref<Object> receiver, Hook hook, const Argument& argument) {
    if (!receiver) return;
    for (PointerHandler* handler : FindAllOn<PointerHandler>(*receiver)) {
        // Checked right before each call, so a handler can disable the ones after it. A
        // PointerHandler must also be a Component, or the cast throws std::bad_cast.
        if (dynamic_cast<Component&>(*handler).IsActiveAndEnabled()) Guarded([&] { (handler->*hook)(argument); });
    }
}

// Both points go through the camera as it stands now, so a camera that moved between two events
// adds nothing to worldDelta.
PointerEvent EventOf(const Touch& touch, Vec2 previousScreen) {
    const Vec2 world = Camera::Main().ScreenToWorld(touch.screen);
    return {.finger = touch.finger,
            .screen = touch.screen,
            .world = world,
            .screenDelta = touch.screen - previousScreen,
            .worldDelta = world - Camera::Main().ScreenToWorld(previousScreen),
            .target = touch.target,
            .pressedAt = touch.pressedAt,
            .sincePreviousPress = touch.sincePreviousPress};
}

void Move(Touch& touch, Vec2 screen) {
    if (screen == touch.screen) return;
    const Vec2 previous = std::exchange(touch.screen, screen);
    const PointerEvent event = EventOf(touch, previous);
    // Began stays Began, so a finger that goes down and moves in one frame still shows its start.
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
    if (!touch.dragging) {
        const float moved = glm::length(screen - touch.pressScreen);
        // On a screen 1000 pixels high the finger must be about 15 away from where it went down;
        // the length of its path does not count.
        if (!touch.dragReceiver || moved < kDragThreshold * Screen::Size().y) return;
        touch.dragging = true;
        // A drag taken by another object ends the press there. Emptying pressReceiver keeps Lift
        // from sending a second OnPointerUp.
        if (touch.pressReceiver != touch.dragReceiver) {
            Send(std::exchange(touch.pressReceiver, nullptr), &PointerHandler::OnPointerUp, event);
        }
        Send(touch.dragReceiver, &PointerHandler::OnBeginDrag, event);
    }
    Send(touch.dragReceiver, &PointerHandler::OnDrag, event);
}

void Lift(Touch& touch, bool mayClick) {
    touch.phase = TouchPhase::Ended;
    const PointerEvent event = EventOf(touch, touch.screen);
    // The hit is looked up before OnPointerUp, since a handler may move or remove what lies under
    // the finger.
    Collider* hit = HitTest(touch.screen);
    const bool stillOnIt = hit && PressReceiver(hit->GetObject()) == touch.pressReceiver.Get();
    Send(touch.pressReceiver, &PointerHandler::OnPointerUp, event);
    if (touch.dragging) {
        Send(touch.dragReceiver, &PointerHandler::OnEndDrag, event);
    } else if (mayClick && stillOnIt) {
        Send(touch.pressReceiver, &PointerHandler::OnPointerClick, event);
    }
}

}  // namespace

Input::Input() {
    Runtime::Current().On(Phase::Input).Subscribe(this, &Input::BeginFrame);
}

void Input::BeginFrame() {
    wheel = 0;
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
    // Stopping at an input that must wait also holds back everything behind it, which keeps the
    // order.
    while (!queue.empty() && !MustWaitForNextFrame(queue.front())) {
        const Queued input = std::move(queue.front());
        queue.pop_front();
        std::visit([this](const auto& kind) { Handle(kind); }, input);
    }
}

// A finger goes down or up only once in a frame, so that code that looks at Touches() misses neither.
bool Input::MustWaitForNextFrame(const Queued& input) {
    const auto* pointer = std::get_if<PointerInput>(&input);
    const Touch* touch = pointer ? FindTouch(pointer->finger) : nullptr;
    if (!touch || pointer->action == PointerAction::Move) return false;
    return touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended;
}

void Input::Handle(const PointerInput& input) {
    Touch* touch = FindTouch(input.finger);
    if (!touch) {
        if (input.action == PointerAction::Down) Press(input);
    } else if (input.action == PointerAction::Down) {
        // The lifting of this finger was lost, as happens outside the window.
        Lift(*touch, false);
        // Put back in front: the touch is now Ended, so MustWaitForNextFrame holds this press
        // until the next BeginFrame has erased it.
        queue.emplace_front(input);
    } else if (touch->phase != TouchPhase::Ended) {
        Move(*touch, input.screen);
        if (input.action != PointerAction::Move) Lift(*touch, input.action == PointerAction::Up);
    }
}

void Input::Handle(const WheelInput& input) {
    Collider* hit = HitTest(input.screen);
    if (hit) Send(DragReceiver(hit->GetObject()), &PointerHandler::OnWheel, input.notches);
    if (!hit || !IsUi(hit->GetObject())) wheel += input.notches;
}

double Input::LastPressAt() const {
    return lastPressAt;
}

void Input::Press(const PointerInput& input) {
    const auto isDown = [](const Touch& touch) { return touch.phase != TouchPhase::Ended; };
    // The whole press is dropped: later moves of this finger find no touch and do nothing, and
    // LastPressAt stays as it was. Fingers lifted in this frame do not count as down.
    if (!multiTouch && std::ranges::any_of(touches, isDown)) return;
    Touch& touch = touches.emplace_back();
    touch.finger = input.finger;
    touch.screen = input.screen;
    touch.pressScreen = input.screen;
    if (Collider* hit = HitTest(input.screen)) {
        Object& object = hit->GetObject();
        touch.startedOverUi = IsUi(object);
        touch.target = object;
        touch.pressReceiver = PressReceiver(object);
        touch.dragReceiver = DragReceiver(object);
    }
    const double now = Time::RealNow();
    touch.pressedAt = now;
    touch.sincePreviousPress = now - lastPressAt;
    lastPressAt = now;
    const PointerEvent event = EventOf(touch, touch.screen);
    pressed.Publish(event);
    Send(touch.pressReceiver, &PointerHandler::OnPointerDown, event);
}

Touch* Input::FindTouch(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

}  // namespace engine
