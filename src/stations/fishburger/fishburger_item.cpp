/*
 * Ties the fish-burger shack's equipment to its save keys and to the rules for open spots. Both
 * lines follow one pattern, with flags for the second and third pan or plate, while the cups
 * depend on the coffee machine alone.
 */
#include "stations/fishburger/fishburger_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::FishAndBurger).equipmentPrefix,
                            .timerPrefix = "FishBurger_"};

using enum FishBurgerItem;

}  // namespace

Station StationOf(FishBurgerItem item) {
    return NamedStation(kKeys, item);
}

SpotRulePtr FishBurgerFishPans() {
    // FishBurger_FishPan_1 has no flag because it needs no purchase, though AddFishLine still
    // lists it as a station.
    return FlagsOf("FishPans", {FishBurger_FishPan_2, FishBurger_FishPan_3});
}

SpotRulePtr FishBurgerPattyPans() {
    return FlagsOf("PattyPans", {FishBurger_BurgerPan_2, FishBurger_BurgerPan_3});
}

SpotRulePtr FishBurgerFishPlates() {
    return FlagsOf("FishPlates", {FishBurger_FishPlate_2, FishBurger_FishPlate_3});
}

SpotRulePtr FishBurgerBunPlates() {
    return FlagsOf("BurgerPlates", {FishBurger_BurgerPlate_2, FishBurger_BurgerPlate_3});
}

SpotRulePtr FishBurgerCups() {
    return MachineSpots("Glasses", FishBurger_Coffee);
}

}  // namespace vantorel
