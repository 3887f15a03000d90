#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/base/geometry.h"

namespace vantorel {

/// Pieces of a prize that was credited already, flying to its counter in the lobby's top bar; only for show.
struct CounterFlight {
    /// The prize by the name that `PrizeCounterFor` knows, which is also the name of its PrizeAnimation picture.
    std::string prize;
    /// A picture in place of PrizeAnimation's own for `prize`.
    std::optional<Sprite> picture;
    Vec2 from;
    int pieces = 1;
    /// Where a piece turns, from `from`, given its number from 0.
    std::function<Vec2(int)> turn = [](int) { return Vec2{-2, -2}; };
    /// A piece's scale in place of the one that it is made with.
    std::optional<float> scale;
    /// "GemsCollect" sounds once the last piece has landed.
    bool landingSound = true;
};

/// One piece sets off every 0.1 s of real time and flies for 3 s, also while the game is halted. Nothing flies while
/// the counter is not on show.
void FlyToCounter(CounterFlight flight);

}  // namespace vantorel
