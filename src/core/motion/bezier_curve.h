#pragma once

#include <span>
#include <vector>

#include "core/prelude.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace vantorel {

/// The point at `t`, from 0 to 1, of the quadratic curve from `p0` to `p2` that `p1` bends.
Vec2 BezierPathCalculation(float t, Vec2 p0, Vec2 p1, Vec2 p2);

/// Quadratic curves through control points taken in threes, each curve beginning where the last one ended, as points
/// close enough together to be followed in straight steps. Each curve stops just short of its end, and an even last
/// control point is left out.
struct BezierPath {
    std::vector<Vec2> pathPoints;
    int segments = 0;
    /// Shared out among the curves.
    int pointCount = 100;

    void CreateCurve(std::span<const Vec2> controlPoints);
    void DeletePath() { pathPoints.clear(); }
};

/// Moves its object round the curves of its control points, which are where `objects` stand as it starts, pass after
/// pass from the first point, easing in and out of each.
class BezierCurveScript : public Component {
public:
    explicit BezierCurveScript(std::vector<Ref<Object>> objects, float secondsPerPass = 1)
        : objects(std::move(objects)), secondsPerPass(secondsPerPass) {}

    /// Takes the control points anew; an object that is gone no longer counts.
    void UpdatePath();
    const BezierPath& Path() const { return path; }

private:
    void Start() override;

    std::vector<Ref<Object>> objects;
    float secondsPerPass;
    BezierPath path;
    Tween following;
};

}  // namespace vantorel
