/*
 * Holds the fixed table of restaurants and finds entries in it by id or by scene name. Both
 * searches walk the table from the top and return a pointer into it, or null when nothing matches,
 * so callers must test the result.
 */
#include "level/config/restaurants_config.h"

#include "core/save/constant.h"

namespace vantorel::RestaurantsConfig {
namespace {

using namespace Constant;

// The first three rows also give a dish sprite and a true flag; the rest stop after four values
// and leave those two fields at their defaults. Values are matched by position, so the order must
// follow the fields of Entry.
constexpr Entry kRestaurants[] = {
    {RestaurantId::BurgerResturant, burgerResturant, "restaurant_burger", CurrentLevelOfGame,
     "burger/dish_BurgerWithLettuce", true},
    {RestaurantId::DonutResturant, donutResturant, "restaurant_donut", CurrentLevelOfGameForDonut,
     "donut/dish_DonutWithRaspberryWithCandies", true},
    {RestaurantId::FishRestaurant, fishResturant, "restaurant_fish", CurrentLevelOfGameForFish,
     "fish/dish_DORADA_FISH_WITH_EGG", true},
    {RestaurantId::HotDog, hotDogResturant, "restaurant_hot_dog", CurrentLevelOfGameForHotDog},
    {RestaurantId::BreakFast, breakfastResturant, "restaurant_breakfast", CurrentLevelOfGameForBreakfast},
    {RestaurantId::Lunch, lunchResturant, "restaurant_lunch", CurrentLevelOfGameForLunch},
    {RestaurantId::Dessert, dessertResturant, "restaurant_dessert", CurrentLevelOfGameForDessert},
    {RestaurantId::Sausages, sausagesResturant, "restaurant_sausages", CurrentLevelOfGameForSausages},
    {RestaurantId::Ribs, ribsResturant, "restaurant_ribs", CurrentLevelOfGameForRibs},
    {RestaurantId::DuckAndDonuts, duckRestaurant, "restaurant_duck", CurrentLevelOfGameForDucks},
    {RestaurantId::FishAndBurger, fishburgerRestaurant, "restaurant_fish_burger", CurrentLevelOfGameForFishBurger},
    {RestaurantId::French, frenchRestaurant, "restaurant_french", CurrentLevelOfGameForFrench},
    {RestaurantId::Lobster, lobsterRestaurant, "restaurant_lobster", CurrentLevelOfGameForLobster},
    {RestaurantId::PieAndSteak, pieSteakRestaurant, "restaurant_pie_steak", CurrentLevelOfGameForPieSteak},
    {RestaurantId::Baklava, baklavaRestaurant, "restaurant_baklava", CurrentLevelOfGameForBaklava},
};

}  // namespace

// The span views a constant that lives as long as the program, so it may be kept.
std::span<const Entry> Restaurants() {
    return kRestaurants;
}

// Takes a plain number, which may match no enumeration value; comparing it as an int makes that
// case a null result and not an invalid cast.
const Entry* GetRestaurantById(int id) {
    for (const Entry& entry : kRestaurants) {
        if (static_cast<int>(entry.id) == id) return &entry;
    }
    return nullptr;
}

// The whole name must match, including upper and lower case.
const Entry* GetRestaurantByName(std::string_view sceneName) {
    for (const Entry& entry : kRestaurants) {
        if (entry.sceneName == sceneName) return &entry;
    }
    return nullptr;
}

}  // namespace vantorel::RestaurantsConfig
