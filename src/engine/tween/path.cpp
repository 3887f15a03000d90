/*
 * Flattens a path into sample points, each with its distance from the start along the way. The
 * constructor builds both lists once, through AddSample; At then searches the distances and
 * interpolates between two neighbours. Equal shares thus cover equal lengths, however unevenly the
 * points are spaced.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kSamplesPerCurve = 16;

}  // namespace

Path::Path(const std::vector<Vec2>& points, PathType type) {
    if (points.empty()) throw std::invalid_argument("a path needs a start");
    const std::size_t last = points.size() - 1;
    // Besides the start, each curve takes three points; a lone start passes too and makes a path
    // that stays in place.
    if (type == PathType::CubicBezier && last % 3 != 0) throw std::invalid_argument("Bezier points come in threes");

    AddSample(points[0]);
    for (std::size_t i = 0; i < last; i += type == PathType::CubicBezier ? 3 : 1) {
        if (type == PathType::Linear) {
            AddSample(points[i + 1]);
        } else if (type == PathType::CubicBezier) {
            // The curve starts at the last sample, the end of the curve before, because from the
            // second curve on points[i] is a control point.
            AddCurve(samples.back(), points[i + 2], points[i + 3], points[i + 1]);
        } else {
            // At either end the missing neighbour is replaced by the end point itself. For x
            // values 0, 6 and 12, the first curve gets its controls at 1 and 4.
            const Vec2 before = points[i == 0 ? 0 : i - 1];
            const Vec2 after = points[std::min(i + 2, last)];
            AddCurve(points[i], points[i] + (points[i + 1] - before) / 6.f, points[i + 1] - (after - points[i]) / 6.f,
                     points[i + 1]);
        }
    }
}

void Path::AddSample(Vec2 point) {
    // The distance is added first, while samples.back() is still the previous point.
    distances.push_back(samples.empty() ? 0 : distances.back() + glm::distance(samples.back(), point));
    samples.push_back(point);
}

void Path::AddCurve(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to) {
    for (int i = 1; i <= kSamplesPerCurve; ++i) {
        const float t = static_cast<float>(i) / kSamplesPerCurve;
        const float u = 1 - t;
        AddSample(u * u * u * from + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl + t * t * t * to);
    }
}

Vec2 Path::At(float share) const {
    const float distance = std::max(share, 0.f) * distances.back();
    // Finds the first sample strictly farther than the distance, so the division below is never by
    // zero, even where points repeat. Since the first distance is 0, next is at least 1. A share
    // of 1 or more finds none and gives the end.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
    if (next == samples.size()) return samples.back();
    return glm::mix(samples[next - 1], samples[next],
                    (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
}

}  // namespace engine
