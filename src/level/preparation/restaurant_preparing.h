#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace vantorel {

/// The bridge from the lobby to a restaurant's next level. No life is taken here: the level takes it as it wakes.
class RestaurantPreparing {
public:
    /// Without a name, the restaurant that the player is in; when all are completed nothing can be prepared.
    /// Throws for a name that is not a restaurant's.
    explicit RestaurantPreparing(std::optional<std::string> restaurantName = std::nullopt);

    /// The number, from 1, of the next level to play in that restaurant.
    static int NextLevelOf(const std::string& restaurantName);
    /// The next level, within the restaurant's levels (AppModel::LevelToPlayIn).
    static int LevelToPlayIn(const std::string& restaurantName);

    /// Saves the lobby's view and puts the level's data into the model. False when the player has no life.
    bool PrepareRestaurant() const;
    /// Prepares the level and opens its cover. On false the caller offers lives.
    bool LoadRestaurantOpener() const;
    /// Prepares the level and starts it without its cover.
    void PlayRestaurant() const;

    /// Closes all popups and loads the prepared level on top of the lobby: what the cover's Play button does.
    static void StartPreparedLevel(const std::string& restaurantName);

private:
    std::optional<std::string> targetRestaurant;
};

}  // namespace vantorel
