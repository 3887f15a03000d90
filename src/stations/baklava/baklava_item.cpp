/*
 * Gives each piece of the café's equipment its station keys and builds the rules that count open
 * spots. The three plate and cup rules name only the second and third item, because the first
 * needs no purchase; the coffee cups go by their machine instead.
 */
#include "stations/baklava/baklava_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::Baklava).equipmentPrefix,
                            .timerPrefix = "Baklava_"};

using enum BaklavaItem;

}  // namespace

Station StationOf(BaklavaItem item) {
    return NamedStation(kKeys, item);
}

SpotRulePtr BaklavaCombinationPlates() {
    return FlagsOf("CombinationPlates", {Baklava_CombinationPlate_2, Baklava_CombinationPlate_3});
}

SpotRulePtr BaklavaCremePlates() {
    return FlagsOf("CremeBruleePlates", {Baklava_CremeBruleePlate_2, Baklava_CremeBruleePlate_3});
}

SpotRulePtr BaklavaIceCups() {
    return FlagsOf("IceCupPlates", {Baklava_IceCup_2, Baklava_IceCup_3});
}

SpotRulePtr BaklavaCoffeeCups() {
    return MachineSpots("CoffeeCups", Baklava_Coffee);
}

}  // namespace vantorel
