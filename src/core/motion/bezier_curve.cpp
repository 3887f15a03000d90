/*
 * Samples a chain of quadratic curves into points and moves an object along them in an endless
 * loop. Start has UpdatePath collect the control points from the scene and rebuild the path, then
 * hands the points to a tween.
 */
#include "core/motion/bezier_curve.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace vantorel {

Vec2 BezierPathCalculation(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

void BezierPath::CreateCurve(std::span<const Vec2> controlPoints) {
    const int count = static_cast<int>(controlPoints.size());
    segments = count / 2;
    // With fewer than two control points the division below would be by zero.
    if (segments == 0) return;
    const int steps = pointCount / segments;
    // Neighbouring curves share a control point, hence the step of two: five points give the
    // curves 0-1-2 and 2-3-4. With a pointCount of 100 each gets 50 steps, and the first stops at
    // t = 0.98 because the second starts on the shared point.
    for (int i = 0; i + 2 < count; i += 2) {
        const Vec2 p0 = controlPoints[i];
        const Vec2 p1 = controlPoints[i + 1];
        const Vec2 p2 = controlPoints[i + 2];
        if (i == 0) pathPoints.push_back(p0);
        for (int j = 0; j < steps; ++j) {
            pathPoints.push_back(BezierPathCalculation(static_cast<float>(j) / static_cast<float>(steps), p0, p1, p2));
        }
    }
}

void BezierCurveScript::UpdatePath() {
    std::vector<Vec2> controlPoints;
    for (const Ref<Object>& object : objects) {
        // An empty reference is skipped and later points move up one place, which swaps curve ends
        // and middle points from there on.
        if (object) controlPoints.push_back(object->WorldPosition());
    }
    // CreateCurve only appends, so the old points have to go first.
    path.DeletePath();
    path.CreateCurve(controlPoints);
}

void BezierCurveScript::Start() {
    UpdatePath();
    if (path.pathPoints.size() < 2) return;
    // The tween gets the points from the second on, so the object must already stand on the first.
    GetObject().SetWorldPosition(path.pathPoints.front());
    following = TweenPath(GetObject(), {path.pathPoints.begin() + 1, path.pathPoints.end()}, PathType::Linear,
                          secondsPerPass, Ease::InOutSine);
    following.SetLoops(kForever, LoopType::Restart);
}

}  // namespace vantorel
