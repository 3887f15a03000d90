#include "level_rules/boosters/boosts_buy_manager.h"

#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/hearts.h"

namespace vantorel::BoostsBuyManager {

bool BuyBoosts(BoostType boostType, int boostsAmount, int gemsCost) {
    Hearts& wallet = Hearts::Instance();
    if (wallet.TotalGems() < gemsCost) return false;
    wallet.AddGems(-gemsCost);
    BoostsIngameData::Instance().ChangeBoostsAmount(boostType, boostsAmount);
    return true;
}

}  // namespace vantorel::BoostsBuyManager
