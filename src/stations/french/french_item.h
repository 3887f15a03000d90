#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The French bistro's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(FrenchItem, French_ChickenOven_1, French_ChickenOven_2, French_ChickenOven_3, French_FishEggPan_1,
           French_FishEggPan_2, French_FishEggPlate_2, French_ChickenPlate_2, French_ChickenPlate_3, French_Juice);

Station StationOf(FrenchItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The chicken ovens: one, and the second and third when bought.
SpotRulePtr FrenchOvens();
/// The pans that fish and eggs share: one, and the second when bought.
SpotRulePtr FrenchPans();
/// The fish-and-egg plates: one, and the second when bought.
SpotRulePtr FrenchFishEggPlates();
/// The chicken plates: one, and the second and third when bought.
SpotRulePtr FrenchChickenPlates();
/// The juicer's glasses, whose flags its upgrades set.
SpotRulePtr FrenchGlasses();

}  // namespace vantorel
