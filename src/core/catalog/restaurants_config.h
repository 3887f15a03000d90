#pragma once

#include <span>
#include <string_view>

#include "core/prelude.h"

namespace vantorel {

enum class RestaurantId {
    BurgerRestaurant,
    DonutRestaurant,
    FishRestaurant,
    HotDog,
    BreakFast,
    Lunch,
    Dessert,
    Sausages,
    Ribs,
    DuckAndDonuts,
    FishAndBurger,
    French,
    Lobster,
    PieAndSteak,
    Baklava
};

/// The built-in catalogue: what the code needs to know of each restaurant beyond the restaurants table.
namespace RestaurantsConfig {

struct Entry {
    RestaurantId id;
    /// Also the name of its file of tables, in "Restaurants/", and what names it in tables and keys.
    const char* sceneName;
    /// Text key of its title.
    const char* localizationKey;
    /// Save key of its next level, 1 when absent.
    const char* prefsKey;
    /// Beginning of its equipment's save keys; an item's name follows.
    const char* equipmentPrefix;
    /// Sprite of its best-known dish; the same name with "_front" is its shop front.
    const char* icon;
    /// Text key of the player's job there.
    const char* jobTitleKey;
    /// False while the game has no scene and tables for it. Play ends before the first such restaurant.
    bool hasKitchen = false;
};

/// The fifteen restaurants in play order, each at the index of its id. Saves and tables hold their names and keys,
/// so the odd spellings stay.
inline constexpr Entry kBuiltIn[] = {
    {RestaurantId::BurgerRestaurant, "BurgerResturant", "restaurant_burger", "_currentLevelOfGame", "Burger_",
     "restaurants/burger", "BurgerRestaurantJob", true},
    {RestaurantId::DonutRestaurant, "DonutResturant", "restaurant_donut", "_currentLevelOfGameforDonut", "Donut_",
     "restaurants/donut", "DonutRestaurantJob", true},
    {RestaurantId::FishRestaurant, "FishRestaurant", "restaurant_fish", "_currentLevelOfGameforFish", "FishRestaurant_",
     "restaurants/fish", "FishRestaurantJob", true},
    {RestaurantId::HotDog, "HotDog", "restaurant_hot_dog", "_currentLevelOfGameForHotDog", "HotDog_",
     "restaurants/hot_dog", "HotDogRestaurantJob", true},
    {RestaurantId::BreakFast, "BreakFast", "restaurant_breakfast", "_currentLevelOfGameForBreakfast", "Breakfast_",
     "restaurants/breakfast", "BreakfastRestaurantJob", true},
    {RestaurantId::Lunch, "Lunch", "restaurant_lunch", "_currentLevelOfGameForLunch", "Lunch_", "restaurants/lunch",
     "LunchRestaurantJob", true},
    {RestaurantId::Dessert, "Dessert", "restaurant_dessert", "_currentLevelOfGameForDessert", "Dessert_",
     "restaurants/dessert", "DessertRestaurantJob", true},
    {RestaurantId::Sausages, "Sausages", "restaurant_sausages", "_currentLevelOfGameForSausages", "Sausages_",
     "restaurants/sausages", "Sausages Restaurant: Job", true},
    {RestaurantId::Ribs, "Ribs", "restaurant_ribs", "_currentLevelOfGameForRibs", "Ribs_", "restaurants/ribs",
     "Ribs Restaurant: Job", true},
    {RestaurantId::DuckAndDonuts, "Duck&Donuts", "restaurant_duck", "_currentLevelOfGameForDucks", "_Duck",
     "restaurants/duck", "DuckRestaurantJob", true},
    {RestaurantId::FishAndBurger, "Fish&Burger", "restaurant_fish_burger", "_currentLevelOfGameForFishBurger",
     "_FishBurger", "restaurants/fish_burger", "Fish&BurgerRestaurantJob", true},
    {RestaurantId::French, "French", "restaurant_french", "_currentLevelOfGameForFrench", "_French",
     "restaurants/french", "FrenchRestaurantJob", true},
    {RestaurantId::Lobster, "Lobster", "restaurant_lobster", "_currentLevelOfGameForLobster", "_Lobster",
     "restaurants/lobster", "LobsterRestaurantJob", true},
    {RestaurantId::PieAndSteak, "Pie&Steak", "restaurant_pie_steak", "_currentLevelOfGameForPieSteak", "_PieSteak",
     "restaurants/pie_steak", "PieSteakRestaurantJob", true},
    {RestaurantId::Baklava, "Baklava", "restaurant_baklava", "_currentLevelOfGameForBaklava", "_Baklava",
     "restaurants/baklava", "BaklavaRestaurantJob", true},
};

/// A restaurant's names and keys, which never change while the game runs.
constexpr const Entry& Of(RestaurantId id) {
    return kBuiltIn[static_cast<size_t>(id)];
}

/// In play order.
std::span<const Entry> Restaurants();
/// Until the runtime ends the restaurant is one whose kitchen is still to come, as each was before it was built.
void WithoutKitchen(RestaurantId id);
// Both give null for an unknown restaurant.
const Entry* GetRestaurantById(int id);
const Entry* GetRestaurantByName(std::string_view sceneName);

}  // namespace RestaurantsConfig
}  // namespace vantorel
