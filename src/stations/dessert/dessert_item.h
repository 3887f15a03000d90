#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The dessert parlour's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(DessertItem, Dessert_PanCake_Pan1, Dessert_PanCake_Pan2, Dessert_PanCake_Pan3, Dessert_Teapot,
           Dessert_CandyMaker1, Dessert_CandyMaker2, Dessert_Candyholder2, Dessert_Candyholder3, Dessert_PanCake_Plate2,
           Dessert_PanCake_Plate3);

Station StationOf(DessertItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The pancake pans: one, and one more for each pan bought.
SpotRulePtr DessertPans();
/// The pancake plates.
SpotRulePtr DessertPlates();
/// The cotton-candy makers: one, and the second once bought.
SpotRulePtr DessertCandyMakers();
/// The holders that finished cotton candy goes to.
SpotRulePtr DessertCandyHolders();
/// The teapot's cups, whose flags its upgrades set.
SpotRulePtr DessertTeaCups();

}  // namespace vantorel
