/*
 * Holds the fixed list of restaurants and looks them up by number or scene name. Restaurants() is
 * the single way to the entries: it gives the constant table until WithoutKitchen has made an
 * editable copy, and that copy from then on. Both lookups go through it, so they see the edit
 * without knowing of it.
 */
#include "core/model/restaurants_config.h"

#include <vector>

#include "core/save/constant.h"
#include "engine/runtime/global.h"

namespace vantorel::RestaurantsConfig {
namespace {

using namespace Constant;

// Text in these rows follows no single pattern, as "Sausages Restaurant: Job" beside
// "BurgerRestaurantJob" shows, so it cannot be built from the restaurant's name. Entries are
// filled by position and must keep the order of Entry's fields.
constexpr Entry kRestaurants[] = {
    {RestaurantId::BurgerRestaurant, burgerRestaurant, "restaurant_burger", CurrentLevelOfGame, "restaurants/burger",
     "BurgerRestaurantJob", true},
    {RestaurantId::DonutRestaurant, donutRestaurant, "restaurant_donut", CurrentLevelOfGameForDonut,
     "restaurants/donut", "DonutRestaurantJob", true},
    {RestaurantId::FishRestaurant, fishRestaurant, "restaurant_fish", CurrentLevelOfGameForFish, "restaurants/fish",
     "FishRestaurantJob", true},
    {RestaurantId::HotDog, hotDogRestaurant, "restaurant_hot_dog", CurrentLevelOfGameForHotDog, "restaurants/hot_dog",
     "HotDogRestaurantJob", true},
    {RestaurantId::BreakFast, breakfastRestaurant, "restaurant_breakfast", CurrentLevelOfGameForBreakfast,
     "restaurants/breakfast", "BreakfastRestaurantJob", true},
    {RestaurantId::Lunch, lunchRestaurant, "restaurant_lunch", CurrentLevelOfGameForLunch, "restaurants/lunch",
     "LunchRestaurantJob", true},
    {RestaurantId::Dessert, dessertRestaurant, "restaurant_dessert", CurrentLevelOfGameForDessert,
     "restaurants/dessert", "DessertRestaurantJob", true},
    {RestaurantId::Sausages, sausagesRestaurant, "restaurant_sausages", CurrentLevelOfGameForSausages,
     "restaurants/sausages", "Sausages Restaurant: Job", true},
    {RestaurantId::Ribs, ribsRestaurant, "restaurant_ribs", CurrentLevelOfGameForRibs, "restaurants/ribs",
     "Ribs Restaurant: Job", true},
    {RestaurantId::DuckAndDonuts, duckRestaurant, "restaurant_duck", CurrentLevelOfGameForDucks, "restaurants/duck",
     "DuckRestaurantJob", true},
    {RestaurantId::FishAndBurger, fishburgerRestaurant, "restaurant_fish_burger", CurrentLevelOfGameForFishBurger,
     "restaurants/fish_burger", "Fish&BurgerRestaurantJob", true},
    {RestaurantId::French, frenchRestaurant, "restaurant_french", CurrentLevelOfGameForFrench, "restaurants/french",
     "FrenchRestaurantJob", true},
    {RestaurantId::Lobster, lobsterRestaurant, "restaurant_lobster", CurrentLevelOfGameForLobster,
     "restaurants/lobster", "LobsterRestaurantJob", true},
    {RestaurantId::PieAndSteak, pieSteakRestaurant, "restaurant_pie_steak", CurrentLevelOfGameForPieSteak,
     "restaurants/pie_steak", "PieSteakRestaurantJob", true},
    {RestaurantId::Baklava, baklavaRestaurant, "restaurant_baklava", CurrentLevelOfGameForBaklava,
     "restaurants/baklava", "BaklavaRestaurantJob", true},
};

/// The catalogue once a restaurant has been taken back to the time before its kitchen.
struct EditedCatalogue {
    // Starts as a full copy, so the entries that are not edited stay the same.
    std::vector<Entry> entries{std::begin(kRestaurants), std::end(kRestaurants)};
};

}  // namespace

std::span<const Entry> Restaurants() {
    // FindGlobal only looks, so plain reading does not create the copy.
    if (const EditedCatalogue* edited = FindGlobal<EditedCatalogue>()) return edited->entries;
    return kRestaurants;
}

// The first call creates the copy, even if no entry has the id. Spans and pointers taken before
// that still point into the constant table and do not show the change, so fetch them again
// afterwards.
void WithoutKitchen(RestaurantId id) {
    for (Entry& entry : Global<EditedCatalogue>().entries) {
        if (entry.id == id) entry.hasKitchen = false;
    }
}

// Takes a plain number, so a value that matches no restaurant can be passed and gives null.
const Entry* GetRestaurantById(int id) {
    for (const Entry& entry : Restaurants()) {
        if (static_cast<int>(entry.id) == id) return &entry;
    }
    return nullptr;
}

// The whole name must match; null if none does.
const Entry* GetRestaurantByName(std::string_view sceneName) {
    for (const Entry& entry : Restaurants()) {
        if (entry.sceneName == sceneName) return &entry;
    }
    return nullptr;
}

}  // namespace vantorel::RestaurantsConfig
