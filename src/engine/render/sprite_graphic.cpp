#include "engine/render/sprite_graphic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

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

/// Screen pixels beyond the outline that filtering may yet reach where the picture is drawn smaller than its pixels:
/// the outline allows for those of the picture itself.
constexpr float kOutlineReach = 2.5f;
constexpr int kMostOutlineCorners = 12;
/// As a share of the rectangle's size, how near to an edge of it a corner is taken to be on it.
constexpr float kOnEdge = 1e-5f;
/// Screen pixels to a unit squared, below which a picture is drawn so thin that its rectangle will do.
constexpr float kLeastDeterminant = 1e-8f;
constexpr float kLeastSavedPixels = 48 * 48;

/// Moves each edge of a convex polygon outwards by `reach`.
void Grow(std::span<Vec2> polygon, float reach) {
    const std::size_t count = polygon.size();
    float twiceArea = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % count];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    const float outward = twiceArea > 0 ? 1 : -1;
    std::array<Vec2, kMostOutlineCorners> normals{};
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 edge = glm::normalize(polygon[(i + 1) % count] - polygon[i]);
        normals[i] = Vec2{edge.y, -edge.x} * outward;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = normals[(i + count - 1) % count];
        const Vec2 after = normals[i];
        // Where the two moved edges meet; a sharp corner reaches further.
        polygon[i] += (before + after) * (reach / std::max(1 + glm::dot(before, after), 0.1f));
    }
}

}  // namespace

// A fill or a shine cuts the picture along lines that show, whose ends the driver rounds: they are cut from the
// rectangle, as ever, so that no pixel along them changes.
Polygon SpriteGraphic::Shape(const Painter& painter, const Rect& bounds, const Rect& uv, Premultiplied color) const {
    const bool isCut = fillAmount < 1 || (shine > 0 && shine < 1);
    const std::span<const Vec2> outline = sprite && !isCut ? sprite.Outline() : std::span<const Vec2>();
    if (outline.empty() || outline.size() > kMostOutlineCorners) return Polygon(bounds, uv, color);
    // Turned, the rectangle's edges where the picture reaches them would run between other corners than its own,
    // which the driver rounds otherwise, and a pixel on such an edge could change.
    const Affine toScreen = painter.LocalToScreen();
    const Vec2 size = bounds.Size();
    const bool upright = toScreen.x.y == 0 && toScreen.y.x == 0;
    if (!upright || std::abs(toScreen.Determinant()) < kLeastDeterminant || size.x <= 0 || size.y <= 0) {
        return Polygon(bounds, uv, color);
    }
    // A software driver sets up each triangle on the game's own thread: a picture drawn small saves too few pixels
    // to pay for the corners of its outline.
    const float screenPixels = std::abs(toScreen.Determinant()) * size.x * size.y;
    if ((1 - sprite.OutlineShare()) * screenPixels < kLeastSavedPixels) return Polygon(bounds, uv, color);
    // Grown on the screen, where the reach is the same all round.
    std::array<Vec2, kMostOutlineCorners> corners{};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 fromTopLeft = outline[i];
        const Vec2 share{flipX ? 1 - fromTopLeft.x : fromTopLeft.x, flipY ? fromTopLeft.y : 1 - fromTopLeft.y};
        corners[i] = toScreen.ApplyToVector(share * size);
    }
    const std::span<Vec2> grown(corners.data(), outline.size());
    Grow(grown, kOutlineReach);
    const Affine toLocal = toScreen.Inverse();
    for (Vec2& corner : grown) corner = toLocal.ApplyToVector(corner) / size;
    Polygon shape(bounds, uv, color, grown);
    shape.CutTo(bounds);
    // A corner that the cut puts on an edge of the rectangle lies on it exactly, as the rectangle's own would, so
    // that a pixel whose centre is on that edge is painted as it would be.
    const Vec2 slack = bounds.Size() * kOnEdge;
    for (Vertex& corner : shape.Corners()) {
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(corner.position[axis] - bounds.min[axis]) <= slack[axis]) {
                corner.position[axis] = bounds.min[axis];
                corner.uv[axis] = axis == 0 ? uv.min.x : uv.max.y;
            } else if (std::abs(corner.position[axis] - bounds.max[axis]) <= slack[axis]) {
                corner.position[axis] = bounds.max[axis];
                corner.uv[axis] = axis == 0 ? uv.max.x : uv.min.y;
            }
        }
    }
    return shape;
}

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
    const float halfWay = HalfExtent(bounds, kShineDirection) * shineScale;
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
