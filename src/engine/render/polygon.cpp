/*
 * Builds convex polygons and clips them against lines, carrying colour and texture coordinates
 * along with each position. Cut is the one clipping step: it rewrites the corners in place, so
 * successive cuts leave the part that all of them keep. CutTo makes four such cuts, one for each
 * edge of a rectangle.
 */
#include "engine/render/polygon.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float share) {
    Vertex vertex{glm::mix(from.position, to.position, share), {}, glm::mix(from.uv, to.uv, share)};
    for (std::size_t i = 0; i < vertex.color.size(); ++i) {
        // The cast drops the fraction, so the added half rounds to nearest: from 10 to 20 at 0.25
        // gives 13.
        vertex.color[i] = static_cast<std::uint8_t>(from.color[i] + (to.color[i] - from.color[i]) * share + 0.5f);
    }
    return vertex;
}

}  // namespace

Polygon::Polygon(const Rect& area, const Rect& uv, Premultiplied color, std::span<const Vec2> outline)
    : count(std::min(outline.size(), kMostCorners)) {
    const Vec2 size = area.Size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 share = outline[i];
        // Texture rows run downwards while positions run upwards, so a share of 0 in y takes
        // `uv.max.y`.
        corners[i] = {area.min + share * size,
                      color,
                      {glm::mix(uv.min.x, uv.max.x, share.x), glm::mix(uv.max.y, uv.min.y, share.y)}};
    }
}

Polygon::Polygon(std::span<const Vertex> outline) : count(std::min(outline.size(), kMostCorners)) {
    std::copy_n(outline.begin(), count, corners.begin());
}

void Polygon::Cut(Vec2 direction, float from) {
    const Polygon whole = *this;
    count = 0;
    const auto keep = [this](const Vertex& vertex) {
        if (count < kMostCorners) corners[count++] = vertex;
    };
    for (std::size_t i = 0; i < whole.count; ++i) {
        const Vertex& corner = whole.corners[i];
        const Vertex& next = whole.corners[(i + 1) % whole.count];
        const float depth = glm::dot(direction, corner.position) - from;
        const float nextDepth = glm::dot(direction, next.position) - from;
        if (depth >= 0) keep(corner);
        // An edge from depth 3 to depth -1 crosses at 3 / 4 of its length. A corner exactly on the
        // line gives a product of 0 and is not added twice.
        if (depth * nextDepth < 0) keep(Between(corner, next, depth / (depth - nextDepth)));
    }
}

void Polygon::CutTo(const Rect& area) {
    Cut({1, 0}, area.min.x);
    // Cut keeps only what is at or above a limit, so `x <= max.x` is put as `-x >= -max.x`.
    Cut({-1, 0}, -area.max.x);
    Cut({0, 1}, area.min.y);
    Cut({0, -1}, -area.max.y);
}

Rect Polygon::Bounds() const {
    Rect bounds{corners[0].position, corners[0].position};
    for (std::size_t i = 1; i < count; ++i) {
        bounds.min = glm::min(bounds.min, corners[i].position);
        bounds.max = glm::max(bounds.max, corners[i].position);
    }
    return bounds;
}

}  // namespace engine
