#pragma once

#include <limits>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Object;

/// Where a finger is. Screen positions are pixels from the window's top left corner.
struct PointerEvent {
    int finger = 0;
    Vec2 screen{0, 0};
    Vec2 world{0, 0};
    /// The movement since the last event, in screen pixels and in world units.
    Vec2 screenDelta{0, 0};
    Vec2 worldDelta{0, 0};
    /// What the finger went down on, if anything.
    Ref<Object> target;
    /// When, in real time, this finger went down, and how long before that the finger before it had, anywhere:
    /// infinite for the first press of a run.
    double pressedAt = 0;
    double sincePreviousPress = std::numeric_limits<double>::infinity();
};

/// Implemented by a component that answers touches. A press goes to the frontmost Collider under the finger, and
/// from there up to the nearest object that has a handler. Nothing behind it hears of the press.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: the finger was lifted, anywhere, or a drag further up has taken it.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the finger was lifted on the same object without dragging.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// The nearest handler that takes drags gets a finger once it has moved a little.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// The wheel, for the handler that would get a drag there. Positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace engine
