#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The fish-burger shack's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(FishBurgerItem, FishBurger_FishPan_1, FishBurger_FishPan_2, FishBurger_FishPan_3, FishBurger_BurgerPan_1,
           FishBurger_BurgerPan_2, FishBurger_BurgerPan_3, FishBurger_FishPlate_2, FishBurger_FishPlate_3,
           FishBurger_BurgerPlate_2, FishBurger_BurgerPlate_3, FishBurger_Coffee);

Station StationOf(FishBurgerItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The fish pans: one, and the second and third when bought.
SpotRulePtr FishBurgerFishPans();
/// The patty pans: one, and the second and third when bought.
SpotRulePtr FishBurgerPattyPans();
/// The fish plates: one, and the second and third when bought.
SpotRulePtr FishBurgerFishPlates();
/// The bun plates: one, and the second and third when bought.
SpotRulePtr FishBurgerBunPlates();
/// The coffee machine's cups, whose flags its upgrades set.
SpotRulePtr FishBurgerCups();

}  // namespace vantorel
