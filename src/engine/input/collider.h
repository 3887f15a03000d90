#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// The area in which an object catches presses, while the component is enabled. With no PointerHandler on or above
/// its object it is a blocker: it only keeps presses from what lies behind. Shapes are in the object's own space.
class Collider : public Component {
public:
    /// Follows the object's sprite or, without one, its rectangle.
    Collider() = default;
    explicit Collider(Rect box) : box(box) {}
    explicit Collider(std::vector<Vec2> polygon);

    /// The box around the shape.
    Rect LocalBounds() const;
    bool Contains(Vec2 world) const;

    /// Added on every side of a box, to make a small thing easier to hit.
    Vec2 margin{0, 0};
    /// Cuts holes: a press at a world position for which this is true goes on to what lies behind.
    std::function<bool(Vec2 world)> letsThrough;

private:
    std::optional<Rect> box;
    std::vector<Vec2> polygon;
};

/// Switches input for its object and everything below it.
class InputGroup : public Component {
public:
    /// When false, presses are still caught, but no handler hears of them.
    bool interactable = true;
    /// When false, presses go through as if nothing were there.
    bool blocksPointer = true;
};

}  // namespace engine
