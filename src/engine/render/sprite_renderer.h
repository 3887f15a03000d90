#pragma once

#include "engine/render/sprite_graphic.h"

namespace engine {

/// A picture in the world: at its own size, 100 design pixels to a unit, with its pivot on the object's position.
/// It flips around the pivot.
class SpriteRenderer : public SpriteGraphic {
public:
    explicit SpriteRenderer(Sprite sprite = {}) : SpriteGraphic(sprite) {}

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
};

}  // namespace engine
