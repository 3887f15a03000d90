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

    void SetFit(ImageFit value) { fit = value; }
    /// Draws slice borders larger or smaller than designed. They also shrink by themselves to fit the rectangle.
    void SetBorderScale(float scale) { borderScale = scale; }
    /// Gives the object the sprite's size in design pixels.
    void SetNativeSize();

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;

private:
    void DrawSliced(Painter& painter, const Rect& bounds, const Rect& uv) const;

    ImageFit fit = ImageFit::Stretch;
    float borderScale = 1;
    bool plain = false;
};

}  // namespace engine
