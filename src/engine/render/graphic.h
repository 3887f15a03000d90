#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// A component that is drawn while it is enabled, in its object's place in the draw order.
class Graphic : public Component {
public:
    /// Multiplies a picture's own colours; the object's opacity applies on top.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// What it covers, in its object's space: by default the object's rectangle.
    virtual Rect Bounds() const;
    Rect WorldBounds() const;

    /// Runs between frames, and only if somebody looks: it must change nothing that the game can see.
    virtual void Draw(Painter& painter) const = 0;

private:
    Color color;
};

}  // namespace engine
