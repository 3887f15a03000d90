/*
 * Trades gems for boosters, taking the price from the wallet before the stock grows.
 */
#include "level_rules/boosters/boosts_buy_manager.h"

#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/wallet.h"

namespace vantorel::BoostsBuyManager {

bool BuyBoosts(BoostType boostType, int boostsAmount, int gemsCost) {
    Wallet& wallet = Global<Wallet>();
    // A balance equal to the price is enough: 10 gems buy a pack that costs 10.
    if (wallet.TotalGems() < gemsCost) return false;
    wallet.AddGems(-gemsCost);
    Global<BoostsIngameData>().ChangeBoostsAmount(boostType, boostsAmount);
    return true;
}

}  // namespace vantorel::BoostsBuyManager
