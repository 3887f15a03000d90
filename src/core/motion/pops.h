#pragma once

// The small motions with which screens bring something in and answer a tap.

#include "core/prelude.h"
#include "engine/base/geometry.h"
#include "engine/tween/tweens.h"

namespace vantorel {

/// Grows the object from nothing to a scale of 1, overshooting a little. It is unseen during the tween's delay.
Tween PopIn(Object& object, float seconds);

/// PunchScale for an object that may still be moving: that motion is finished first, so the size never drifts.
Tween Bounce(Object& object, Vec2 punch, float seconds, int vibrato);

/// Swells an icon that something has landed on. Quick hits add up, to a limit.
void PulseHit(Object& icon);

}  // namespace vantorel
