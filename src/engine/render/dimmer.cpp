#include "engine/render/dimmer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/painter.h"

namespace engine {
namespace {

/// Cells on a rim are divided until this many span the soft edge, but to no less than this share of the whole.
constexpr float kCellsPerEdge = 3;
constexpr float kSmallestCell = 1.f / 512;

/// The soft edge around a lone hole is this many rings, each shaded evenly from its inner rim to its outer one.
constexpr int kRings = 8;
/// The rings' corners are arcs whose chords stray from the circle by at most this many pixels.
constexpr float kArcSlack = 0.5f;
constexpr int kMostArcSteps = 32;
/// The corners of a rounded rectangle in turn, counterclockwise from the upper right.
constexpr std::array<Vec2, 4> kCornerSides{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

/// The steps of a quarter circle: a chord of angle a strays from it by r (1 - cos(a / 2)), about r a² / 8.
int ArcSteps(float radiusInPixels) {
    const float steps = std::numbers::pi_v<float> / 2 * std::sqrt(radiusInPixels / (8 * kArcSlack));
    return std::clamp(static_cast<int>(std::ceil(steps)), 1, kMostArcSteps);
}

}  // namespace

float Hole::Distance(Vec2 point) const {
    const Vec2 half = area.Size() / 2.f;
    const float radius = std::min({cornerRadius, half.x, half.y});
    const Vec2 beyond = glm::abs(point - area.Center()) - half + radius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

void Dimmer::Draw(Painter& painter) const {
    if (holes.size() == 1 && softness > 0) return DrawAround(painter, holes.front());
    DrawCell(painter, Bounds());
}

// A rounded rectangle grown by any amount is the one with the same corners' centres and a larger radius. So the soft
// edge is rings between such rims, each shaded at both; past the outermost, the shadow is whole. Each piece is cut
// to the dimmer's rectangle, which the hole may reach beyond.
void Dimmer::DrawAround(Painter& painter, const Hole& hole) const {
    const Rect bounds = Bounds();
    const Vec2 center = hole.area.Center();
    const Vec2 half = glm::max(hole.area.Size() / 2.f, Vec2(0));
    const float radius = std::clamp(hole.cornerRadius, 0.f, std::min(half.x, half.y));
    const int steps = ArcSteps((radius + softness) * painter.PixelsPerUnit());
    const int perCorner = steps + 1;
    const int count = 4 * perCorner;

    // Each point of the rim goes from its corner's centre in its own direction, whatever the ring.
    std::array<Vec2, 4 * (kMostArcSteps + 1)> origins;
    std::array<Vec2, 4 * (kMostArcSteps + 1)> directions;
    for (int index = 0; index < count; ++index) {
        const int corner = index / perCorner;
        const float angle = (static_cast<float>(corner) + static_cast<float>(index % perCorner) / steps) *
                            std::numbers::pi_v<float> / 2;
        origins[index] = center + kCornerSides[corner] * (half - radius);
        directions[index] = {std::cos(angle), std::sin(angle)};
    }
    const auto rim = [&](int index, float offset) { return origins[index] + (radius + offset) * directions[index]; };
    const auto paint = [&](Polygon polygon) {
        polygon.CutTo(bounds);
        if (!polygon.IsEmpty()) painter.Paint(Sprite(), polygon);
    };

    std::array<Premultiplied, kRings + 1> shades;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float shade = glm::smoothstep(0.f, 1.f, static_cast<float>(ring) / kRings);
        shades[ring] = painter.Tint(GetColor().WithAlpha(GetColor().a * shade));
    }
    for (int ring = 0; ring < kRings; ++ring) {
        const float inner = softness * static_cast<float>(ring) / kRings;
        const float outer = softness * static_cast<float>(ring + 1) / kRings;
        for (int index = 0; index < count; ++index) {
            const int next = (index + 1) % count;
            // Between corners whose centres meet, on a side of no length.
            if (origins[index] == origins[next] && directions[index] == directions[next]) continue;
            const std::array<Vertex, 4> piece{{{rim(index, inner), shades[ring], {}},
                                               {rim(next, inner), shades[ring], {}},
                                               {rim(next, outer), shades[ring + 1], {}},
                                               {rim(index, outer), shades[ring + 1], {}}}};
            paint(Polygon(piece));
        }
    }

    // Between the outermost rim's rounded corners and its box's.
    const Premultiplied whole = shades.back();
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 boxCorner = center + kCornerSides[corner] * (half + softness);
        for (int step = 0; step < steps; ++step) {
            const int index = corner * perCorner + step;
            const std::array<Vertex, 3> piece{
                {{boxCorner, whole, {}}, {rim(index, softness), whole, {}}, {rim(index + 1, softness), whole, {}}}};
            paint(Polygon(piece));
        }
    }
    // Around the box.
    const Rect box = Rect::Around(center, 2.f * (half + softness));
    const Vec2 low = glm::clamp(box.min, bounds.min, bounds.max);
    const Vec2 high = glm::clamp(box.max, bounds.min, bounds.max);
    for (const Rect& band :
         {Rect{bounds.min, {bounds.max.x, low.y}}, Rect{{bounds.min.x, high.y}, bounds.max},
          Rect{{bounds.min.x, low.y}, {low.x, high.y}}, Rect{{high.x, low.y}, {bounds.max.x, high.y}}}) {
        if (band.Size().x > 0 && band.Size().y > 0) paint(Polygon(band, {}, whole));
    }
}

float Dimmer::DistanceToHoles(Vec2 point) const {
    float distance = std::numeric_limits<float>::max();
    for (const Hole& hole : holes) distance = std::min(distance, hole.Distance(point));
    return distance;
}

// Cells far from any rim are painted or skipped whole; the others are quartered, and shaded at their corners.
void Dimmer::DrawCell(Painter& painter, const Rect& cell) const {
    const Vec2 center = cell.Center();
    const float reach = glm::length(cell.Size()) / 2;
    const float distance = DistanceToHoles(center);
    if (distance + reach < 0) return;

    const float finest = std::max(softness / kCellsPerEdge, glm::length(Bounds().Size()) * kSmallestCell);
    if (distance - reach < softness && 2 * reach > finest) {
        DrawCell(painter, {cell.min, center});
        DrawCell(painter, {{center.x, cell.min.y}, {cell.max.x, center.y}});
        DrawCell(painter, {{cell.min.x, center.y}, {center.x, cell.max.y}});
        DrawCell(painter, {center, cell.max});
        return;
    }
    Polygon quad(cell, {}, {});
    for (Vertex& corner : quad.Corners()) {
        const float shade = glm::smoothstep(0.f, std::max(softness, finest), DistanceToHoles(corner.position));
        corner.color = painter.Tint(GetColor().WithAlpha(GetColor().a * shade));
    }
    painter.Paint(Sprite(), quad);
}

}  // namespace engine
