#pragma once

#include "core/catalog/boost_type.h"

/// Boosters are sold for gems, in packs of one size and one price.
namespace vantorel::BoostsBuyManager {

inline constexpr int kPackSize = 3;
inline constexpr int kPackGems = 10;

/// False, and nothing changes, when the player has too few gems.
bool BuyBoosts(BoostType boostType, int boostsAmount = kPackSize, int gemsCost = kPackGems);

}  // namespace vantorel::BoostsBuyManager
