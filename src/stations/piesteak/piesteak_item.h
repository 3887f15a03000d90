#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The pie-and-steak tavern's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(PieSteakItem, PieSteak_SteakPan_1, PieSteak_SteakPan_2, PieSteak_SteakPan_3, PieSteak_PiePolentaOven,
           PieSteak_CakeOven, PieSteak_SteakPlate_2, PieSteak_SteakPlate_3, PieSteak_PiePolentaPlate_2,
           PieSteak_PiePolentaPlate_3, PieSteak_Juice);

Station StationOf(PieSteakItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The steak pans: one, and the second and third when bought.
SpotRulePtr PieSteakPans();
/// The steak plates: one, and the second and third when bought.
SpotRulePtr PieSteakSteakPlates();
/// The pie and polenta plates: one, and the second and third when bought.
SpotRulePtr PieSteakPiePlates();
/// The slots of the one pie oven, which pies and polentas share; its upgrades open the second and third.
SpotRulePtr PieSteakOvenSlots();
/// The cake oven's ready-cake spots, which are also the cakes of a batch; its upgrades add the second and third.
SpotRulePtr PieSteakCakeSpots();
/// The juicer's cups, whose flags its upgrades set.
SpotRulePtr PieSteakCups();

}  // namespace vantorel
