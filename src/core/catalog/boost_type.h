#pragma once

#include "core/text/named_enum.h"

namespace vantorel {

/// The names are part of save keys.
NAMED_ENUM(BoostType, AdditionalTime, AdditionalCustomers, SecondChance, ServeAll, RefillTime, BurnProofer,
           PriceDoubler, InstantCook, EasyCombo);

}  // namespace vantorel
