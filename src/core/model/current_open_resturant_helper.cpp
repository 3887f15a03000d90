/*
 * Answers which restaurant the player has reached, and at which level, from the saved total of
 * levels played.
 */
#include "core/model/current_open_resturant_helper.h"

#include "core/model/app_model.h"
#include "core/save/data_utils.h"
#include "engine/runtime/global.h"

namespace vantorel::CurrentOpenResturantHelper {

std::string CurrentOpenRestaurant() {
    return GetRestaurantByTotalLevelsPlayed(DataUtils::GetTotalsLevelsPlayed());
}

int RestaurantNextLevel() {
    return Global<AppModel>().GetCurrentLevelInsideTheRestaurant(DataUtils::GetTotalsLevelsPlayed());
}

int RestaurantCurrentLevel() {
    // One below the next level, so it is 0 when the next level is 1.
    return RestaurantNextLevel() - 1;
}

std::string GetRestaurantByTotalLevelsPlayed(int total) {
    const AppModel& model = Global<AppModel>();
    const RestaurantData* row = model.GetRestaurantByTotalGamesPlayed(total);
    // A total that no restaurant holds gives the last playable one's name.
    return row ? row->name : model.GetLastRestaurant().name;
}

}  // namespace vantorel::CurrentOpenResturantHelper
