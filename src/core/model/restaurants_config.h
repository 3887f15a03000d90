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
    /// Also the name of its file of tables, in "Restaurants/".
    const char* sceneName;
    /// Text key of its title.
    const char* localizationKey;
    /// Save key of its next level.
    const char* prefsKey;
    /// Sprite of its best-known dish; the same name with "_front" is its shop front.
    const char* icon;
    /// Text key of the player's job there.
    const char* jobTitleKey;
    /// False while the game has no scene and tables for it. Play ends before the first such restaurant.
    bool hasKitchen = false;
};

/// In play order.
std::span<const Entry> Restaurants();
/// Until the runtime ends the restaurant is one whose kitchen is still to come, as each was before it was built.
void WithoutKitchen(RestaurantId id);
// Both give null for an unknown restaurant.
const Entry* GetRestaurantById(int id);
const Entry* GetRestaurantByName(std::string_view sceneName);

}  // namespace RestaurantsConfig
}  // namespace vantorel
