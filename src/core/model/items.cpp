/*
 * Finds the dish names of a restaurant: its scene name leads to its entry in RestaurantsConfig,
 * and the entry's id picks the enumeration from items.h. A restaurant with a new kitchen needs a
 * case here, or its names come back empty.
 */
#include "core/model/items.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel::Items {

std::string_view DishNamesOf(std::string_view sceneName) {
    const RestaurantsConfig::Entry* restaurant = RestaurantsConfig::GetRestaurantByName(sceneName);
    if (!restaurant) return {};
    switch (restaurant->id) {
        case RestaurantId::BurgerRestaurant:
            // The empty value only selects the EnumNameList of its type; no dish is meant by it.
            return EnumNameList(BurgerItem{});
        case RestaurantId::DonutRestaurant:
            return EnumNameList(DonutItem{});
        case RestaurantId::FishRestaurant:
            return EnumNameList(ItemForFishRestaurant{});
        case RestaurantId::HotDog:
            return EnumNameList(HotDogItem{});
        case RestaurantId::BreakFast:
            return EnumNameList(BreakfastItem{});
        case RestaurantId::Lunch:
            return EnumNameList(LunchItem{});
        case RestaurantId::Dessert:
            return EnumNameList(DessertItem{});
        case RestaurantId::Sausages:
            return EnumNameList(SausagesItem{});
        case RestaurantId::Ribs:
            return EnumNameList(RibsItem{});
        case RestaurantId::DuckAndDonuts:
            return EnumNameList(DucksItem{});
        case RestaurantId::FishAndBurger:
            return EnumNameList(FishBurgerItems{});
        case RestaurantId::French:
            return EnumNameList(FrenchItems{});
        case RestaurantId::Lobster:
            return EnumNameList(LobsterItems{});
        case RestaurantId::PieAndSteak:
            return EnumNameList(PieSteakItems{});
        case RestaurantId::Baklava:
            return EnumNameList(BaklavaItems{});
    }
    // Reached for an id without a case. The result is the same as for an unknown name, so a caller
    // cannot tell the two apart.
    return {};
}

}  // namespace vantorel::Items
