#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The baklava café's equipment. (Its dishes are in `Items`.) The `_1` plates and cups are there from the start, and
/// nothing reads or sells them.
NAMED_ENUM(BaklavaItem, Baklava_BaklavaOven, Baklava_SweetRollOven, Baklava_CremeBruleePan, Baklava_IceMaker,
           Baklava_Coffee, Baklava_CombinationPlate_1, Baklava_CombinationPlate_2, Baklava_CombinationPlate_3,
           Baklava_CremeBruleePlate_1, Baklava_CremeBruleePlate_2, Baklava_CremeBruleePlate_3, Baklava_IceCup_1,
           Baklava_IceCup_2, Baklava_IceCup_3);

Station StationOf(BaklavaItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The combination plates: one, and the second and third when bought.
SpotRulePtr BaklavaCombinationPlates();
/// The creme-brulee plates, which the pan fills: one, and the second and third when bought.
SpotRulePtr BaklavaCremePlates();
/// The ice cups, which the ice maker fills: one, and the second and third when bought.
SpotRulePtr BaklavaIceCups();
/// The coffee machine's cups, whose flags its upgrades set.
SpotRulePtr BaklavaCoffeeCups();

}  // namespace vantorel
