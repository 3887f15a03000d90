#include "core/model/restaurants_config.h"

#include "core/save/constant.h"

namespace vantorel::RestaurantsConfig {
namespace {

using namespace Constant;

constexpr Entry kRestaurants[] = {
    {RestaurantId::BurgerResturant, burgerResturant, "restaurant_burger", CurrentLevelOfGame, "restaurants/burger",
     "BurgerRestaurantJob", true},
    {RestaurantId::DonutResturant, donutResturant, "restaurant_donut", CurrentLevelOfGameForDonut, "restaurants/donut",
     "DonutRestaurantJob", true},
    {RestaurantId::FishRestaurant, fishResturant, "restaurant_fish", CurrentLevelOfGameForFish, "restaurants/fish",
     "FishRestaurantJob", true},
    {RestaurantId::HotDog, hotDogResturant, "restaurant_hot_dog", CurrentLevelOfGameForHotDog, "restaurants/hot_dog",
     "HotDogRestaurantJob", true},
    {RestaurantId::BreakFast, breakfastResturant, "restaurant_breakfast", CurrentLevelOfGameForBreakfast,
     "restaurants/breakfast", "BreakfastRestaurantJob", true},
    {RestaurantId::Lunch, lunchResturant, "restaurant_lunch", CurrentLevelOfGameForLunch, "restaurants/lunch",
     "LunchRestaurantJob", true},
    {RestaurantId::Dessert, dessertResturant, "restaurant_dessert", CurrentLevelOfGameForDessert, "restaurants/dessert",
     "DessertRestaurantJob", true},
    {RestaurantId::Sausages, sausagesResturant, "restaurant_sausages", CurrentLevelOfGameForSausages,
     "restaurants/sausages", "Sausages Restaurant: Job", true},
    {RestaurantId::Ribs, ribsResturant, "restaurant_ribs", CurrentLevelOfGameForRibs, "restaurants/ribs",
     "Ribs Restaurant: Job", true},
    {RestaurantId::DuckAndDonuts, duckRestaurant, "restaurant_duck", CurrentLevelOfGameForDucks, "restaurants/duck",
     "DuckRestaurantJob", true},
    {RestaurantId::FishAndBurger, fishburgerRestaurant, "restaurant_fish_burger", CurrentLevelOfGameForFishBurger,
     "restaurants/fish_burger", "Fish&BurgerRestaurantJob", true},
    {RestaurantId::French, frenchRestaurant, "restaurant_french", CurrentLevelOfGameForFrench, "restaurants/french",
     "FrenchRestaurantJob"},
    {RestaurantId::Lobster, lobsterRestaurant, "restaurant_lobster", CurrentLevelOfGameForLobster,
     "restaurants/lobster", "LobsterRestaurantJob"},
    {RestaurantId::PieAndSteak, pieSteakRestaurant, "restaurant_pie_steak", CurrentLevelOfGameForPieSteak,
     "restaurants/pie_steak", "PieSteakRestaurantJob", true},
    {RestaurantId::Baklava, baklavaRestaurant, "restaurant_baklava", CurrentLevelOfGameForBaklava,
     "restaurants/baklava", "BaklavaRestaurantJob"},
};

}  // namespace

std::span<const Entry> Restaurants() {
    return kRestaurants;
}

const Entry* GetRestaurantById(int id) {
    for (const Entry& entry : kRestaurants) {
        if (static_cast<int>(entry.id) == id) return &entry;
    }
    return nullptr;
}

const Entry* GetRestaurantByName(std::string_view sceneName) {
    for (const Entry& entry : kRestaurants) {
        if (entry.sceneName == sceneName) return &entry;
    }
    return nullptr;
}

}  // namespace vantorel::RestaurantsConfig
