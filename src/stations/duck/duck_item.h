#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The duck-and-donut kitchen's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(DucksItem, Duck_DuckPan1, Duck_DuckPan2, Duck_DuckPan3, Duck_DonutFryer1, Duck_DonutFryer2, Duck_DuckPlate2,
           Duck_DuckPlate3, Duck_DonutPlate2, Duck_DonutPlate3, Duck_Juicer);

Station StationOf(DucksItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The duck pans: one, and the second and third when bought.
SpotRulePtr DuckPans();
/// The duck plates: one, and the second and third when bought.
SpotRulePtr DuckPlates();
/// The frying spots over both fryers: a count that buying the second fryer and each fryer's first upgrade raise.
std::shared_ptr<const SharedSpots> DuckFryingSpots();
/// The donut plates: one, and the second and third when bought.
SpotRulePtr DuckDonutPlates();
/// The juicer's glasses, whose flags its upgrades set.
SpotRulePtr DuckGlasses();

}  // namespace vantorel
