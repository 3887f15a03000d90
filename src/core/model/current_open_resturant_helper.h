#pragma once

#include <string>

#include "core/prelude.h"

/// Where the player is, counted from the total of levels won. Once every restaurant is completed (see
/// AppModel::AllRestaurantsCompleted) the answers are the last restaurant and level 1.
namespace vantorel::CurrentOpenResturantHelper {

/// The restaurant's scene name.
std::string CurrentOpenRestaurant();
/// The level to play next, counted from 1 within the restaurant: its own, which is the one that its cover opens.
int RestaurantNextLevel();
/// Levels won in the restaurant.
int RestaurantCurrentLevel();
std::string GetRestaurantByTotalLevelsPlayed(int total);

}  // namespace vantorel::CurrentOpenResturantHelper
