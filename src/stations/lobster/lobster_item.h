#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The lobster house's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(LobsterItem, Lobster_ShrimpPan_1, Lobster_ShrimpPan_2, Lobster_ShrimpPan_3, Lobster_LobsterPan_1,
           Lobster_LobsterPan_2, Lobster_LobsterPan_3, Lobster_ShrimpPlate_2, Lobster_ShrimpPlate_3,
           Lobster_LobsterPlate_2, Lobster_LobsterPlate_3, Lobster_Juice);

Station StationOf(LobsterItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The shrimp pans: one, and the second and third when bought.
SpotRulePtr LobsterShrimpPans();
/// The lobster pots: one, and the second and third when bought.
SpotRulePtr LobsterPots();
/// The shrimp plates: one, and the second and third when bought.
SpotRulePtr LobsterShrimpPlates();
/// The lobster platters: one, and the second and third when bought.
SpotRulePtr LobsterPlatters();
/// The juicer's cups, whose flags its upgrades set.
SpotRulePtr LobsterCups();

}  // namespace vantorel
