#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The donut restaurant's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(DonutItem, DONUT_PLATE_2, DONUT_PLATE_3, DONUT_PLATE_4, DONUT_PLATE_5, DONUT_PLATE_6, DONUT_JUICER,
           DONUT_FRYER2, DONUT_FRYER1, DONUT_ICECREAM);

Station StationOf(DonutItem item);

// What purchases open, for the kitchen and its shop page alike.
/// One plate, and one more for each plate bought.
SpotRulePtr DonutPlates();
/// The frying spots over both fryers: a count that each fryer's purchase and first upgrade raise.
std::shared_ptr<const SharedSpots> DonutBasins();
/// The juicer's glasses, whose flags its upgrades set.
SpotRulePtr DonutGlasses();

}  // namespace vantorel
