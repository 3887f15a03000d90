#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The breakfast café's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(BreakfastItem, BREAKFAST_PAN1, BREAKFAST_PAN2, BREAKFAST_FRAPPER, BREAKFAST_OVEN1, BREAKFAST_OVEN2,
           BREAKFAST_OVEN3, BREAKFAST_EGG_PLATE2, BREAKFAST_EGG_PLATE3, BREAKFAST_CROISSANT_PLATE2,
           BREAKFAST_CROISSANT_PLATE3);

Station StationOf(BreakfastItem item);

// What purchases open, for the kitchen and its shop page alike.
/// One pan for the eggs, and the second once it is bought.
SpotRulePtr BreakfastPans();
/// One oven for the croissants; the third oven's flag alone gives all three.
SpotRulePtr BreakfastOvens();
/// One plate for each line, and one more for each plate bought.
SpotRulePtr BreakfastEggPlates();
SpotRulePtr BreakfastCroissantPlates();
/// The frappe maker's glasses, whose flags its upgrades set.
SpotRulePtr BreakfastGlasses();

}  // namespace vantorel
