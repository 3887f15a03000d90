#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The burger restaurant's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(BurgerItem, None, Pan_1, Pan_2, Pan_3, Juicer, Glass_2, Glass_3, Small_Fryer, Medium_Fryer, Big_Fryer,
           Plate_2, Plate_3);

Station StationOf(BurgerItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The pans, by the flags of the second and third.
SpotRulePtr BurgerPans();
/// Two plates, and a third.
SpotRulePtr BurgerPlates();
/// The juicer's glasses, whose flags its upgrades set.
SpotRulePtr BurgerGlasses();
/// The portions of fries, as many as the size of the largest fryer.
SpotRulePtr BurgerPortions();

}  // namespace vantorel
