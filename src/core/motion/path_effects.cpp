/*
 * Turns the places of live objects into paths and follows them with tweens, except for the digit,
 * which is moved by hand in each frame. Both path components share `PlaceAndFollow`, which uses up
 * the first point as the start. Places are read when the motion is set up, so waypoints that move
 * later don't bend it.
 */
#include "core/motion/path_effects.h"

#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

/// World units in each frame, however long that is.
constexpr float kDigitStep = 0.08f;
constexpr float kBuyFlightTime = 2;
constexpr float kCurvePassTime = 1;
constexpr int kCurvePointCount = 100;

std::vector<Vec2> WorldPositions(const std::vector<Ref<Object>>& objects) {
    std::vector<Vec2> positions;
    for (const Ref<Object>& object : objects) {
        if (object) positions.push_back(object->WorldPosition());
    }
    return positions;
}

Tween PlaceAndFollow(Object& object, std::vector<Vec2> path, PathType type, float seconds, Ease ease) {
    // `at` throws std::out_of_range on an empty path, so at least one waypoint must still be
    // alive.
    object.SetWorldPosition(path.at(0));
    path.erase(path.begin());
    return TweenPath(object, std::move(path), type, seconds, ease);
}

}  // namespace

void DigitAnimation::Update() {
    Object& object = GetObject();
    const Vec2 up = object.LocalToWorld().y;
    // Up is the object's own, so a turned digit drifts along its tilt. An object scaled to nothing
    // has no up, and normalizing a zero vector would divide by zero.
    if (up != Vec2{0, 0}) object.SetWorldPosition(object.WorldPosition() + glm::normalize(up) * kDigitStep);
}

void BuyAnimation::OnEnable() {
    KillTweens(*player);
    PlaceAndFollow(player, WorldPositions(allPath), PathType::CatmullRom, kBuyFlightTime, Ease::InSine);
}

std::vector<Vec2> BezierCurveScript::CreateCurve(const std::vector<Vec2>& controlPoints) {
    if (controlPoints.size() < 3) return {};
    // Two control points are used per curve besides the shared one: 5 points make 2 curves of 50
    // steps, 101 points with the front.
    const int pointsPerCurve = kCurvePointCount / static_cast<int>(controlPoints.size() / 2);
    // The first curve yields this point again at `t` 0; `PlaceAndFollow` takes off this copy to
    // place the object.
    std::vector<Vec2> points{controlPoints.front()};
    for (std::size_t i = 0; i + 2 < controlPoints.size(); i += 2) {
        for (int step = 0; step < pointsPerCurve; ++step) {
            // Stops below 1, at 0.98 for 50 steps, since the next curve's `t` 0 gives the shared
            // point.
            const float t = static_cast<float>(step) / static_cast<float>(pointsPerCurve);
            points.push_back(glm::mix(glm::mix(controlPoints[i], controlPoints[i + 1], t),
                                      glm::mix(controlPoints[i + 1], controlPoints[i + 2], t), t));
        }
    }
    return points;
}

void BezierCurveScript::Start() {
    std::vector<Vec2> points = CreateCurve(WorldPositions(objects));
    // With fewer than three live objects there is no curve, and the object stays where it is.
    if (points.empty()) return;
    PlaceAndFollow(GetObject(), std::move(points), PathType::Linear, kCurvePassTime, Ease::InOutSine)
        .SetLoops(kForever);
}

}  // namespace vantorel
