#include "engine/render/sprite_graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr Vec2 kShineDirection{0.92f, -0.39f};
/// Half the stripe's width, as a share of the way it travels.
constexpr float kShineReach = 0.14f;

/// Indexed by the linear fill modes: the direction in which the fill grows.
constexpr std::array<Vec2, 4> kFillDirections = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// Half the length of `bounds` when measured along `direction`.
float HalfExtent(const Rect& bounds, Vec2 direction) {
    return glm::dot(bounds.Size(), glm::abs(direction)) / 2;
}

void CutThrough(Polygon& polygon, Vec2 point, Vec2 keptSide) {
    polygon.Cut(keptSide, glm::dot(keptSide, point));
}

}  // namespace

void SpriteGraphic::PaintPiece(Painter& painter, Polygon& piece, const Rect& bounds) const {
    if (fillAmount <= 0) return;
    if (fillAmount < 1) {
        if (fillMode >= FillMode::Clockwise) return PaintRadial(painter, piece, bounds);
        const Vec2 direction = kFillDirections[static_cast<std::size_t>(fillMode)];
        const Vec2 edge = bounds.Center() + direction * HalfExtent(bounds, direction) * (2 * fillAmount - 1);
        CutThrough(piece, edge, -direction);
    }
    PaintWithShine(painter, piece, bounds);
}

// A sector of more than a half turn is not convex, so each half of the dial is painted by itself.
void SpriteGraphic::PaintRadial(Painter& painter, const Polygon& piece, const Rect& bounds) const {
    const float turn = fillMode == FillMode::Clockwise ? 1 : -1;
    const float angle = Radians(360 * fillAmount);
    const bool pastHalf = fillAmount > 0.5f;

    Polygon current = piece;
    CutThrough(current, bounds.Center(), {pastHalf ? -turn : turn, 0});
    CutThrough(current, bounds.Center(), {-turn * std::cos(angle), std::sin(angle)});
    PaintWithShine(painter, current, bounds);
    if (!pastHalf) return;

    Polygon firstHalf = piece;
    CutThrough(firstHalf, bounds.Center(), {turn, 0});
    PaintWithShine(painter, firstHalf, bounds);
}

void SpriteGraphic::PaintWithShine(Painter& painter, Polygon& piece, const Rect& bounds) const {
    if (shine <= 0 || shine >= 1 || !sprite) return painter.Paint(sprite, piece);
    Polygon picture = piece;
    painter.Paint(sprite, picture);
    PaintShine(painter, piece, bounds);
}

// The stripe is the picture added to itself, which keeps it inside the shape.
void SpriteGraphic::PaintShine(Painter& painter, const Polygon& piece, const Rect& bounds) const {
    const float halfWay = HalfExtent(bounds, kShineDirection);
    const float reach = 2 * halfWay * kShineReach;
    const Vec2 middle = bounds.Center() + kShineDirection * (halfWay + reach) * (2 * shine - 1);
    for (const Vec2 side : {kShineDirection, -kShineDirection}) {
        Polygon slope = piece;
        CutThrough(slope, middle, side);
        CutThrough(slope, middle + side * reach, -side);
        for (Vertex& corner : slope.Corners()) {
            const float brightness = 1 - glm::dot(corner.position - middle, side) / reach;
            corner.color = painter.Tint(kWhite.WithAlpha(brightness * GetColor().a), 1);
        }
        painter.Paint(sprite, slope);
    }
}

}  // namespace engine
