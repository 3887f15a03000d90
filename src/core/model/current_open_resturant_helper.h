#pragma once

#include <string>

#include "core/prelude.h"

/// Where the player is, counted from the total of levels won. Once every restaurant is completed (see
/// AppModel::AllRestaurantsCompleted) the answers are the last restaurant and level 1.
namespace vantorel::CurrentOpenResturantHelper {

/// The restaurant's scene name.
std::string CurrentOpenRestaurant();
/// The level to play next, counted from 1 within the restaurant, as the total places it. A save whose progress is out
/// of order can disagree with the restaurant's own number, which is what its cover opens (AppModel::LevelToPlayIn).
int RestaurantNextLevel();
/// Levels won in the restaurant.
int RestaurantCurrentLevel();
std::string GetRestaurantByTotalLevelsPlayed(int total);

}  // namespace vantorel::CurrentOpenResturantHelper
