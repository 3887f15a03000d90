#pragma once

#include <string>

#include "core/text/named_enum.h"

namespace vantorel {

/// The names are part of save keys.
NAMED_ENUM(BoostType, AdditionalTime, AdditionalCustomers, SecondChance, ServeAll, RefillTime, BurnProofer,
           PriceDoubler, InstantCook, EasyCombo);

/// The save key of the booster's count in stock.
std::string BoostCountKey(BoostType boost);
/// The text keys of the booster's name and of what it does.
std::string BoostNameKey(BoostType boost);
std::string BoostInfoKey(BoostType boost);

}  // namespace vantorel
