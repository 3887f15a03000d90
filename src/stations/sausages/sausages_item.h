#pragma once

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The grill's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(SausagesItem, Sausages_Chicken_Pan1, Sausages_Chicken_Pan2, Sausages_Chicken_Pan3, Sausages_Pan1,
           Sausages_Pan2, Sausages_Pan3, Sausages_Chicken_Plate2, Sausages_Chicken_Plate3, Sausages_Plate2,
           Sausages_Plate3, Sausages_Juicer);

Station StationOf(SausagesItem item);

// What purchases open, for the kitchen and its shop page alike.
/// The sausage pans: one, and one more per pan bought; the third alone gives three.
SpotRulePtr SausagesPans();
/// The chicken pans, likewise.
SpotRulePtr SausagesChickenPans();
/// The sausage plates: one, and one more for each plate bought.
SpotRulePtr SausagesPlates();
/// The chicken plates, likewise.
SpotRulePtr SausagesChickenPlates();
/// The juicers, each with a glass of its own: the first always, and each of the others by its own flag, which the
/// juicer's upgrades set.
SpotRulePtr SausagesJuicers();

}  // namespace vantorel
