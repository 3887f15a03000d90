#include "engine/render/image.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// The largest size with the proportions of `shape` that fits in `room`.
Vec2 FitInside(Vec2 shape, Vec2 room) {
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

/// The scale at which the borders keep their shape in a rectangle of that size.
float FittingBorderScale(Vec2 borders, Vec2 spriteSize, Vec2 size) {
    float wanted = 1;
    // A sprite sliced along one axis only, such as a pill, grows with the other so that its ends stay round.
    if (borders.y == 0) wanted = size.y / spriteSize.y;
    if (borders.x == 0) wanted = size.x / spriteSize.x;
    if (borders.x > 0) wanted = std::min(wanted, size.x / borders.x);
    if (borders.y > 0) wanted = std::min(wanted, size.y / borders.y);
    return wanted;
}

}  // namespace

Image::Image(Color plainColor) : SpriteGraphic({}), plain(true) {
    SetColor(plainColor);
}

Rect Image::Bounds() const {
    const Rect& rect = GetObject().LocalRect();
    if (fit != ImageFit::Contain || !GetSprite()) return rect;
    return Rect::Around(rect.Center(), FitInside(GetSprite().Size(), rect.Size()));
}

void Image::Draw(Painter& painter) const {
    const Sprite sprite = GetSprite();
    const Rect bounds = Bounds();
    if ((!sprite && !plain) || bounds.Size().x <= 0 || bounds.Size().y <= 0) return;
    Rect uv = sprite ? TextureArea(sprite, IsFlippedX(), IsFlippedY()) : Rect{};
    if (sprite && fit == ImageFit::Stretch && sprite.Slice().IsSet()) return DrawSliced(painter, bounds, uv);
    if (sprite && fit == ImageFit::Cover) {
        // Cropped, so its outline does not hold.
        uv = Rect::Around(uv.Center(), uv.Size() * FitInside(bounds.Size(), sprite.Size()) / sprite.Size());
        Polygon quad(bounds, uv, painter.Tint(GetColor()));
        return PaintPiece(painter, quad, bounds);
    }
    Polygon shape = Shape(painter, bounds, uv, painter.Tint(GetColor()));
    PaintPiece(painter, shape, bounds);
}

void Image::DrawSliced(Painter& painter, const Rect& bounds, const Rect& uv) const {
    SpriteSlice slice = GetSprite().Slice();
    if (IsFlippedX()) std::swap(slice.left, slice.right);
    if (IsFlippedY()) std::swap(slice.top, slice.bottom);
    const Vec2 spriteSize = GetSprite().Size();
    const Vec2 low{slice.left, slice.bottom};
    const Vec2 high{slice.right, slice.top};
    const float scale = FittingBorderScale(low + high, spriteSize, bounds.Size());

    // The four grid lines of each axis, from the bottom left.
    const std::array<Vec2, 4> at = {bounds.min, bounds.min + low * scale, bounds.max - high * scale, bounds.max};
    const Rect upward{{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}};
    const std::array<Vec2, 4> texel = {upward.min, upward.At(low / spriteSize), upward.At(1.f - high / spriteSize),
                                       upward.max};
    const Premultiplied color = painter.Tint(GetColor());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (at[x].x == at[x + 1].x || at[y].y == at[y + 1].y) continue;
            Polygon piece({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                          {{texel[x].x, texel[y + 1].y}, {texel[x + 1].x, texel[y].y}}, color);
            PaintPiece(painter, piece, bounds);
        }
    }
}

}  // namespace engine
