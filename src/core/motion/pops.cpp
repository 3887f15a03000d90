/*
 * Scale tweens that differ in how they treat a motion under way: `Bounce` finishes it to start
 * from the resting size, while `PulseHit` cuts it short to build on the present size.
 */
#include "core/motion/pops.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace vantorel {
namespace {

constexpr float kSwellPerHit = 1.15f;
constexpr float kMostSwell = 1.35f;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

Tween PopIn(Object& object, float seconds) {
    object.SetScale(0);
    return TweenScale(object, 1, seconds, Ease::OutBack);
}

Tween Bounce(Object& object, Vec2 punch, float seconds, int vibrato) {
    CompleteTweens(object);
    return PunchScale(object, punch, seconds, vibrato);
}

void PulseHit(Object& icon) {
    KillTweens(icon);
    // From 1, quick hits give at most 1.15, 1.3225 and then the cap of 1.35. Only the x scale is
    // read, and the icon is taken to rest at 1.
    icon.SetScale(std::min(icon.Scale().x * kSwellPerHit, kMostSwell));
    TweenScale(icon, 1, kSettleSeconds);
}

}  // namespace vantorel
