#include "level_rules/boosters/boosts.h"

#include "core/analytics/analytics.h"
#include "core/services/quests_service.h"
#include "core/wallet/boosts_ingame_data.h"
#include "engine/runtime/global.h"
#include "level/engine/i_main_restaurant.h"

namespace vantorel {
namespace {

/// Reported each time a booster is used, by any road.
constexpr std::string_view kBoosterUsedEvent = "booster_used";

}  // namespace

void Boosts::ApplyBoost(BoostType type, bool freeApply) {
    IMainRestaurant& level = *IMainRestaurant::instance();
    BoostsIngameData& stock = Global<BoostsIngameData>();
    stock.MarkUsed(type);
    if (!freeApply) stock.ChangeBoostsAmount(type, -1);
    level.ApplyBooster(type);
    Global<IQuestsService>().BoosterUsed(type);
    FirebaseManager::SendIfAgreed(kBoosterUsedEvent, {{"type", std::string(EnumName(type))}});
}

void Boosts::ApplyUnlimitedBoosts() {
    for (const BoostType type : Global<BoostsIngameData>().GetAllUnlimited()) {
        // The others act on the customers or the rules, which do not exist yet; while they are unlimited, their
        // buttons during play use them for free.
        if (GetSpecialGameplayFeature(type) != SpecialGameplayFeature::NoFeature) {
            IMainRestaurant::instance()->ApplyBooster(type);
        }
    }
}

void DelayedBoostApplier::ApplyBoosts() {
    for (BoostType type : std::exchange(storedTypes, {})) Boosts::ApplyBoost(type);
}

}  // namespace vantorel
