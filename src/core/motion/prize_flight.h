#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace vantorel {

inline constexpr float kPrizeFlightSeconds = 3;

/// A stream of prizes between two parts of a screen. Lengths are in hundreds of design pixels.
struct PrizeFlight {
    Sprite sprite;
    int count = 1;
    Ref<Object> from;
    /// Without it the prizes end at their turning point.
    Ref<Object> to;
    /// The turning point: between `swing.x` and `swing.y` to the right of the start, and `rise` above it.
    Vec2 swing{0, 0};
    float rise = 0;
    /// With the number that have arrived, while `to` lives.
    std::function<void(int)> arrived;
};

/// Ends when the last prize has set off. The flight is only for show, and goes on while the game is halted.
Task<> FlyPrizes(PrizeFlight flight);

}  // namespace vantorel
