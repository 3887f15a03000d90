#pragma once

// Components that move an object along a way of their own.

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// Floats a number up from where it was made, each time it is shown.
class DigitAnimation : public Component {
    void Awake() override { pos = GetObject().Position(); }
    void OnEnable() override { GetObject().SetPosition(pos); }
    void Update() override;
    void OnDisable() override { GetObject().SetActive(false); }

    Vec2 pos{0, 0};
};

/// Flies `player` through at least one waypoint each time it is enabled.
class BuyAnimation : public Component {
public:
    BuyAnimation(Object& player, std::vector<Ref<Object>> allPath) : player(player), allPath(std::move(allPath)) {}

private:
    void OnEnable() override;

    Ref<Object> player;
    std::vector<Ref<Object>> allPath;
};

/// Moves its object along a chain of quadratic curves once a second, for ever: a hand that shows a swipe, say.
class BezierCurveScript : public Component {
public:
    /// `objects` are in turn a point of the way and the control point of the curve that follows it.
    explicit BezierCurveScript(std::vector<Ref<Object>> objects) : objects(std::move(objects)) {}

    /// About a hundred points along the curves, which stop just short of the last control point.
    static std::vector<Vec2> CreateCurve(const std::vector<Vec2>& controlPoints);

private:
    void Start() override;

    std::vector<Ref<Object>> objects;
};

}  // namespace vantorel
