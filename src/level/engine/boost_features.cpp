/*
 * Maps a booster to the lasting level flag that it switches on, with a plain switch that keeps no
 * state.
 */
#include "level/engine/boost_features.h"

#include "core/catalog/boost_type.h"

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
        // RefillTime and ServeAll act on customers instead, so they end here, as would a booster
        // without a case.
        default:
            return SpecialGameplayFeature::NoFeature;
    }
}

}  // namespace vantorel
