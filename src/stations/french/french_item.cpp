/*
 * Turns the French kitchen's equipment into stations and into rules for open spots. The flag lists
 * begin with each item's number 2, and the glasses depend on the juice machine instead of on flags
 * listed here.
 */
#include "stations/french/french_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

// As a constexpr value, this needs the config entry to be readable at compile time.
constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::French).equipmentPrefix,
                            .timerPrefix = "French_"};

using enum FrenchItem;

}  // namespace

Station StationOf(FrenchItem item) {
    return NamedStation(kKeys, item);
}

SpotRulePtr FrenchOvens() {
    return FlagsOf("Ovens", {French_ChickenOven_2, French_ChickenOven_3});
}

SpotRulePtr FrenchPans() {
    return FlagsOf("Pans", {French_FishEggPan_2});
}

SpotRulePtr FrenchFishEggPlates() {
    return FlagsOf("FishEggPlates", {French_FishEggPlate_2});
}

SpotRulePtr FrenchChickenPlates() {
    return FlagsOf("ChickenPlates", {French_ChickenPlate_2, French_ChickenPlate_3});
}

SpotRulePtr FrenchGlasses() {
    return MachineSpots("Glasses", French_Juice);
}

}  // namespace vantorel
