#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The lunch bistro's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(LunchItem, LUNCH_PENNE_PAN1, LUNCH_PENNE_PAN2, LUNCH_SPAGETTI_PAN1, LUNCH_SPAGETTI_PAN2, LUNCH_JUICER,
           LUNCH_PENNE_PLATE2, LUNCH_PENNE_PLATE3, LUNCH_SPAGETTI_PLATE2, LUNCH_SPAGETTI_PLATE3);

Station StationOf(LunchItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The penne pots on the stove: one, and the second once it is bought.
SpotRulePtr LunchPennePots();
/// The spaghetti pots, likewise.
SpotRulePtr LunchSpaghettiPots();
/// The penne plates: one, and one more for each plate bought.
SpotRulePtr LunchPennePlates();
/// The spaghetti plates, likewise.
SpotRulePtr LunchSpaghettiPlates();
/// The juicer's glasses, whose flags its upgrades set.
SpotRulePtr LunchGlasses();

}  // namespace vantorel
