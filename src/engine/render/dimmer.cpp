#include "engine/render/dimmer.h"

#include <algorithm>
#include <limits>

#include "engine/render/painter.h"

namespace engine {
namespace {

/// Cells on a rim are divided until this many span the soft edge, but to no less than this share of the whole.
constexpr float kCellsPerEdge = 3;
constexpr float kSmallestCell = 1.f / 512;

}  // namespace

float Hole::Distance(Vec2 point) const {
    const Vec2 half = area.Size() / 2.f;
    const float radius = std::min({cornerRadius, half.x, half.y});
    const Vec2 beyond = glm::abs(point - area.Center()) - half + radius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

void Dimmer::Draw(Painter& painter) const {
    DrawCell(painter, Bounds());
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
