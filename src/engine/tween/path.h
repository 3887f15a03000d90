#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {

enum class PathType {
    Linear,
    /// A smooth curve through every point.
    CatmullRom,
    /// After the start, points come in threes: the end of a curve, then its two control points.
    CubicBezier,
};

/// A way through points that is travelled at an even speed.
class Path {
public:
    /// The first point is the start.
    Path(const std::vector<Vec2>& points, PathType type);

    /// The point after the given share of the length.
    Vec2 At(float share) const;

private:
    void AddSample(Vec2 point);
    void AddCurve(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to);

    std::vector<Vec2> samples;
    std::vector<float> distances;
};

}  // namespace engine
