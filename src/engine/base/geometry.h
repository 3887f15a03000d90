#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

/// An upright rectangle; y points up, so `min` is the bottom left corner.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at the given shares of the width and the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D transformation: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Vec2 ApplyToVector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    /// The smallest upright rectangle that holds the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A transformation of scale 0 has no inverse; it gives the one that maps everything to the origin.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }
};

float Radians(float degrees);
float Degrees(float radians);

}  // namespace engine
