/*
 * Gives each piece of the restaurant's equipment its station keys, with rewarded upgrades switched
 * on, and builds the rules that count open pans, plates, glasses and portions. A station joins the
 * shared prefixes with the item's name and a timer word.
 */
#include "stations/burger/burger_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).equipmentPrefix,
                            .timerPrefix = "Burger_",
                            .hasRewardedUpgrades = true};

std::string TimerWord(BurgerItem item) {
    using enum BurgerItem;
    switch (item) {
        case Pan_1:
        case Pan_2:
        case Pan_3:
            return "Pan_";
        case Juicer:
            return "Juicer_";
        case Small_Fryer:
        case Medium_Fryer:
        case Big_Fryer:
            return "Fryer_";
        case Plate_2:
        case Plate_3:
            return "Plate_";
        default:
            // Reached by None and the two glasses, which have no timer word.
            return "";
    }
}

}  // namespace

Station StationOf(BurgerItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr BurgerPans() {
    return FlagsOf("Pans", {BurgerItem::Pan_2, BurgerItem::Pan_3});
}

SpotRulePtr BurgerPlates() {
    // Counting starts at 2, so Plate_2 isn't listed: the result is 2 without Plate_3 and 3 with
    // it.
    return FlagsOf("BurgerPlates", {BurgerItem::Plate_3}, 2);
}

SpotRulePtr BurgerGlasses() {
    return FlagsOf("Glasses", {BurgerItem::Glass_2, BurgerItem::Glass_3});
}

SpotRulePtr BurgerPortions() {
    // AddFryer also uses this count to choose the fryer, so the flags must stay in order of size.
    return FlagsOf("Portions", {BurgerItem::Medium_Fryer, BurgerItem::Big_Fryer});
}

}  // namespace vantorel
