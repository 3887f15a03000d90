/*
 * Checks the route once, at construction, so that each enabling can take the first waypoint as the
 * start and hand the rest to a single path tween. That tween's completion publishes `onArrived`,
 * and `EndWith` ties it to the component that its callback captures.
 */
#include "core/motion/buy_animation.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace vantorel {

BuyAnimation::BuyAnimation(Object& player, BuyAnimationWay way) : player(player), way(std::move(way)) {
    // The parameter has been moved from by now, so the check must read the member through
    // `this->`.
    if (this->way.allPath.empty()) throw std::invalid_argument("A flight needs a waypoint at least");
}

void BuyAnimation::OnEnable() {
    KillTweens(*player);
    player->SetWorldPosition(way.allPath.front());
    // With one waypoint it is there already.
    std::vector<Vec2> path(way.allPath.begin() + 1, way.allPath.end());
    // The start goes in again as the goal, so the tween still has a point to run to and
    // `onArrived` is still published, after `way.seconds`.
    if (path.empty()) path.push_back(way.allPath.front());
    Tween flight = TweenPath(*player, path, PathType::CatmullRom, way.seconds, way.ease).EndWith(this);
    if (way.unscaled) flight.SetUnscaled();
    flight.OnComplete([this] { onArrived.Publish(); });
}

}  // namespace vantorel
