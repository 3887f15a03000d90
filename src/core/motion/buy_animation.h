#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace vantorel {

struct BuyAnimationWay {
    /// In the world, the first where the flight begins; at least one.
    std::vector<Vec2> allPath;
    float seconds = 2;
    Ease ease = Ease::InSine;
    /// It goes on while the game is halted.
    bool unscaled = false;
};

/// Each time it is enabled, puts `player` at the first waypoint, ends whatever moved it, and carries it through the
/// others along a smooth curve.
class BuyAnimation : public Component {
public:
    /// Throws std::invalid_argument without a waypoint.
    BuyAnimation(Object& player, BuyAnimationWay way);

    /// As the player reaches the last waypoint.
    Signal<> onArrived;

private:
    void OnEnable() override;

    Ref<Object> player;
    BuyAnimationWay way;
};

}  // namespace vantorel
