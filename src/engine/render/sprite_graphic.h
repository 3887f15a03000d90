#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"
#include "engine/render/polygon.h"

namespace engine {

/// Where a fill starts. The radial ones start at twelve o'clock.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// What SpriteRenderer and Image share: a picture that can be flipped, partly filled and shone on.
class SpriteGraphic : public Graphic {
public:
    Sprite GetSprite() const { return sprite; }
    /// An empty sprite draws nothing.
    void SetSprite(Sprite value) { sprite = value; }

    bool IsFlippedX() const { return flipX; }
    bool IsFlippedY() const { return flipY; }
    void SetFlip(bool x, bool y = false) {
        flipX = x;
        flipY = y;
    }

    /// The share that is shown, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = glm::clamp(amount, 0.f, 1.f); }
    void SetFill(FillMode mode, float amount) {
        fillMode = mode;
        SetFillAmount(amount);
    }

    /// A bright slanted stripe inside the picture's shape: it enters on the left after 0 and has left by 1.
    float Shine() const { return shine; }
    void SetShine(float progress) { shine = progress; }
    /// The stripe sweeps over the picture grown by this about its centre, and is as much wider: below 1 it crosses
    /// only the middle.
    float ShineScale() const { return shineScale; }
    void SetShineScale(float scale) { shineScale = scale; }

protected:
    explicit SpriteGraphic(Sprite sprite) : sprite(sprite) {}

    /// The picture over `bounds`: its outline, where it has one, grown by what filtering reaches on the screen and
    /// cut to `bounds`, or else the whole rectangle.
    Polygon Shape(const Painter& painter, const Rect& bounds, const Rect& uv, Premultiplied color) const;
    /// Paints one piece of the picture, whose whole is `bounds`, with the fill and the shine applied.
    void PaintPiece(Painter& painter, Polygon& piece, const Rect& bounds) const;

private:
    void PaintRadial(Painter& painter, const Polygon& piece, const Rect& bounds) const;
    void PaintWithShine(Painter& painter, Polygon& piece, const Rect& bounds) const;
    void PaintShine(Painter& painter, const Polygon& piece, const Rect& bounds) const;

    Sprite sprite;
    FillMode fillMode = FillMode::FromLeft;
    float fillAmount = 1;
    float shine = 0;
    float shineScale = 1;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
