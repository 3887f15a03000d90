#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The fish restaurant's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(FishItem, SOUP_BOWL, JUICE_GLASS, FISH_PLATE_TWO, FISH_PLATE_THREE, FISH_PLATE_FOUR, FISH_PLATE_FIVE,
           FISH_PLATE_SIX, OVEN);

Station StationOf(FishItem item);

/// Suffixes of the keys that count the grill's spots, the extra bowls and the extra glasses.
inline constexpr std::string_view kOvenSpot = "OvenSpot";
inline constexpr std::string_view kSoupSpot = "SoupSpot";
inline constexpr std::string_view kJuiceSpot = "JuiceSpot";

// What purchases open, for the kitchen and its shop page alike.
/// Two plates, the second a gift, and one more for each plate bought.
SpotRulePtr FishPlates();
/// Two places on the grill, and two more with each upgrade.
SpotRulePtr FishGrill();
/// The soup pot's bowls: one, and one more with each upgrade.
SpotRulePtr FishBowls();
/// The juicer's glasses: one, and one more with each upgrade.
SpotRulePtr FishGlasses();

}  // namespace vantorel
