#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Hides whatever its object and those below it draw outside the object's rectangle.
class ClipRect : public Component {
public:
    /// The nearest enabled one on the object or above it, or null.
    static const ClipRect* Over(const Object& object);
    /// Whether a point of `object` shows, which a touch must to count.
    static bool Shows(const Object& object, Vec2 worldPoint);

    /// What this and the ones above it leave visible. Where they leave nothing, `min` is beyond `max`.
    Rect WorldArea() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
