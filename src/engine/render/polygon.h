#pragma once

#include <array>
#include <span>

#include "engine/render/draw_batches.h"

namespace engine {

/// A textured convex polygon. Clipping, fills and shine all work by cutting a quad, which costs no draw call.
class Polygon {
public:
    /// `uv.min` is the texture's coordinate at the top left of `area`, `uv.max` at its bottom right.
    Polygon(const Rect& area, const Rect& uv, Premultiplied color) {
        corners[0] = {area.min, color, {uv.min.x, uv.max.y}};
        corners[1] = {{area.max.x, area.min.y}, color, uv.max};
        corners[2] = {area.max, color, {uv.max.x, uv.min.y}};
        corners[3] = {{area.min.x, area.max.y}, color, uv.min};
    }

    /// The convex polygon through `outline`, given as shares of `area` from its bottom left, with the texture
    /// mapped as over the whole of `area`.
    Polygon(const Rect& area, const Rect& uv, Premultiplied color, std::span<const Vec2> outline);

    /// The convex polygon through `outline`, in order.
    explicit Polygon(std::span<const Vertex> outline);

    /// Keeps the part where `dot(direction, position) >= from`.
    void Cut(Vec2 direction, float from);
    void CutTo(const Rect& area);

    bool IsEmpty() const { return count < 3; }
    Rect Bounds() const;
    std::span<Vertex> Corners() { return {corners.data(), count}; }

private:
    /// Each cut adds at most one corner: room for an outline cut to its rectangle, and trims, a fill, a shine and a
    /// clipping rectangle together.
    static constexpr std::size_t kMostCorners = 28;

    std::array<Vertex, kMostCorners> corners;
    std::size_t count = 4;
};

}  // namespace engine
