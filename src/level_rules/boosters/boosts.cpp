#include "level_rules/boosters/boosts.h"

#include "engine/runtime/global.h"
#include "events/quests/quests_service.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/boosts_ingame_data.h"

namespace vantorel {

SpecialGameplayFeature GetSpecialGameplayFeature(BoostType boostType) {
    switch (boostType) {
        case BoostType::BurnProofer:
            return SpecialGameplayFeature::MealsCantBurn;
        case BoostType::PriceDoubler:
            return SpecialGameplayFeature::AdditionalMoney;
        case BoostType::InstantCook:
            return SpecialGameplayFeature::MealsCookInstantly;
        case BoostType::EasyCombo:
            return SpecialGameplayFeature::EasierCombo;
        default:
            return SpecialGameplayFeature::NoFeature;
    }
}

void Boosts::ApplyBoost(BoostType type, bool freeApply) {
    IMainRestaurant& level = *IMainRestaurant::instance();
    BoostsIngameData& stock = Global<BoostsIngameData>();
    stock.MarkUsed(type);
    if (!freeApply) stock.ChangeBoostsAmount(type, -1);
    level.ApplyBooster(type);
    Global<QuestsService>().BoosterUsed(type);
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
