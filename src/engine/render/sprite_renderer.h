#pragma once

#include <vector>

#include "engine/render/sprite_graphic.h"

namespace engine {

/// A picture in the world: at its own size, 100 design pixels to a unit, with its pivot on the object's position.
/// It flips around the pivot.
class SpriteRenderer : public SpriteGraphic {
public:
    explicit SpriteRenderer(Sprite sprite = {}) : SpriteGraphic(sprite) {}

    /// Leaves out a clear corner, where `dot(outward, position) > limit`, which is then not filled pixel by pixel.
    /// It is in the object's space, whatever the flip. At most four fit.
    void TrimCorner(Vec2 outward, float limit) { trims.push_back({outward, limit}); }
    /// The corners of what is left, in the object's space.
    std::vector<Vec2> Outline() const;

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;

private:
    struct Trim {
        Vec2 outward;
        float limit;
    };
    void ApplyTrims(Polygon& quad) const;

    std::vector<Trim> trims;
};

}  // namespace engine
