#pragma once

#include <array>
#include <string>

#include "core/prelude.h"
#include "stations/common/kitchen.h"
#include "stations/common/station.h"

namespace vantorel {

class SpotList;

/// How a fryer of two basins is drawn: where its basins lie from its middle, how far a lid sits off a basin, the
/// fryer's scale, and what the oil looks like while it fries in an even spot of the line and in an odd one.
struct BasinFryerLook {
    std::array<Vec2, 2> basins;
    Vec2 lidOffset{0, 0};
    float scale = 1;
    std::array<std::string, 2> frying{"oil_bubbles", "oil_bubbles"};
};

/// One of the two fryers of a frying line: its station, where it stands, and what stands there before it is bought.
struct BasinFryer {
    Station station;
    Vec2 position{0, 0};
    Prop standIn = {};
};

/// Lays out a line of two fryers whose basins are the spots of `spots`, up to `usable` of them; a basin beyond that
/// count wears a lid. The second fryer stands once it is bought, or once the count needs its basins; until then its
/// stand-in does.
void AddBasinFryers(const Kitchen& kitchen, Object& parent, SpotList& spots, int usable,
                    const std::array<BasinFryer, 2>& fryers, const BasinFryerLook& look);

}  // namespace vantorel
