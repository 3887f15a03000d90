#include "level_rules/boosters/boosts.h"

#include "core/services/quests_service.h"
#include "core/wallet/boosts_ingame_data.h"
#include "engine/runtime/global.h"
#include "level/engine/i_main_restaurant.h"

namespace vantorel {

void Boosts::ApplyBoost(BoostType type, bool freeApply) {
    IMainRestaurant& level = *IMainRestaurant::instance();
    BoostsIngameData& stock = Global<BoostsIngameData>();
    stock.MarkUsed(type);
    if (!freeApply) stock.ChangeBoostsAmount(type, -1);
    level.ApplyBooster(type);
    Global<IQuestsService>().BoosterUsed(type);
}

void Boosts::ApplyUnlimitedBoosts() {
    for (BoostType type : BoostTypeHelper::taskDetailsBoosts) {
        if (Global<BoostsIngameData>().IsUnlimitedNow(type)) IMainRestaurant::instance()->ApplyBooster(type);
    }
}

void DelayedBoostApplier::ApplyBoosts() {
    for (BoostType type : std::exchange(storedTypes, {})) Boosts::ApplyBoost(type);
}

}  // namespace vantorel
