/*
 * Places a sprite around its object's origin by size and pivot, cuts its trims off and hands the
 * shape on for fill and shine. Draw and Outline apply the same trims to the same bounds, so the
 * outline matches what is painted, apart from any fill.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

Rect SpriteRenderer::Bounds() const {
    const Sprite sprite = GetSprite();
    if (!sprite) return {};
    const Vec2 size = sprite.Size() / kPixelsPerUnit;
    Vec2 pivot = sprite.Pivot();
    if (IsFlippedX()) pivot.x = 1 - pivot.x;
    if (IsFlippedY()) pivot.y = 1 - pivot.y;
    // A sprite of 2 by 1 units with its pivot at 0.25 in x spans -0.5 to 1.5, or -1.5 to 0.5 when
    // flipped.
    return {-pivot * size, (1.f - pivot) * size};
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (!GetSprite()) return;
    const Rect bounds = SpriteRenderer::Bounds();
    const Rect uv = TextureArea(GetSprite(), IsFlippedX(), IsFlippedY());
    // Trims cut along lines that show, as fills do.
    Polygon shape = trims.empty() ? Shape(painter, bounds, uv, painter.Tint(GetColor()))
                                  : Polygon(bounds, uv, painter.Tint(GetColor()));
    ApplyTrims(shape);
    PaintPiece(painter, shape, bounds);
}

std::vector<Vec2> SpriteRenderer::Outline() const {
    Polygon quad(Bounds(), {}, {});
    ApplyTrims(quad);
    std::vector<Vec2> outline;
    for (const Vertex& corner : quad.Corners()) outline.push_back(corner.position);
    return outline;
}

void SpriteRenderer::ApplyTrims(Polygon& quad) const {
    // Cut keeps the side at or above its limit; negating both keeps `dot(outward, position) <=
    // limit`.
    for (const Trim& trim : trims) quad.Cut(-trim.outward, -trim.limit);
}

}  // namespace engine
