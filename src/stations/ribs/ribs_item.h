#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The smokehouse's equipment. (Its dishes are in `Items`.) `Ribs_Oven_Spot2` is the one oven, whatever the spot:
/// `Ribs_Oven_Spot1` and `Ribs_Oven_Spot3` are kept for their save keys and belong to no station.
NAMED_ENUM(RibsItem, Waffle_Maker1, Waffle_Maker2, Waffle_Plate2, Ribs_Plate2, Ribs_Plate3, Ribs_Oven_Spot1,
           Ribs_Oven_Spot2, Ribs_Oven_Spot3);

Station StationOf(RibsItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The oven's spots: one, and the second and third as the oven's upgrades set their flags.
SpotRulePtr RibsOvenSpots();
/// The ribs plates: one, and the second and third when bought.
SpotRulePtr RibsPlates();
/// The waffle makers: one, and the second once bought.
SpotRulePtr RibsWaffleMakers();
/// The waffle plates: one, and a second when bought.
SpotRulePtr RibsWafflePlates();

}  // namespace vantorel
