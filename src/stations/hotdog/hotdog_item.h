#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The hot-dog stand's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(HotDogItem, HOTDOG_PAN1, HOTDOG_PAN2, HOTDOG_PAN3, HOTDOG_JUICER, HOTDOG_FRYER, HOTDOG_PLATE2, HOTDOG_PLATE3,
           HOTDOG_DONUTPLATE2);

Station StationOf(HotDogItem item);

/// The key that holds the fryer's frying spots.
inline constexpr std::string_view kFryerSpotKey = "HotDog_FryerSpot";

// What purchases open, for the kitchen and its shop page alike.
/// The sausage pans: one, and the second and third when bought.
SpotRulePtr HotDogPans();
/// The bun plates: one, and the second and third when bought.
SpotRulePtr HotDogPlates();
/// The fryer's frying spots: two exactly when its first upgrade has been bought, else one.
SpotRulePtr HotDogFryingSpots();
/// The donut plates: one, and a second when bought.
SpotRulePtr HotDogDonutPlates();
/// The juicer's glasses, whose flags its upgrades set.
SpotRulePtr HotDogGlasses();

}  // namespace vantorel
