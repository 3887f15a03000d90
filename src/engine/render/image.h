#pragma once

#include "engine/render/sprite_graphic.h"

namespace engine {

enum class ImageFit {
    /// Fills the rectangle. A sprite with slice borders keeps their shape.
    Stretch,
    /// As large as fits inside the rectangle, in proportion.
    Contain,
    /// Fills the rectangle in proportion, and loses what sticks out.
    Cover,
};

/// A picture, or a plain colour, in its object's rectangle.
class Image : public SpriteGraphic {
public:
    explicit Image(Sprite sprite = {}, ImageFit fit = ImageFit::Stretch) : SpriteGraphic(sprite), fit(fit) {}
    explicit Image(Color plainColor);

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;

private:
    void DrawSliced(Painter& painter, const Rect& bounds, const Rect& uv) const;

    ImageFit fit = ImageFit::Stretch;
    bool plain = false;
};

}  // namespace engine
