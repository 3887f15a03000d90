/*
 * Prepares what the benchmark plays: the list of kitchens with the levels to open, and driver
 * options holding a save with finished rooms. Kitchens needs a running player, since it waits on
 * it until the game's tables are read; FinishedBuilding needs none, so its options can be used to
 * start one.
 */
#include "campaign.h"

#include <stdexcept>

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/model/levels_table.h"
#include "core/model/restaurant_csv.h"
#include "driver/bot/busiest_level.h"
#include "engine/runtime/global.h"
#include "lobby/rooms/room_progress.h"
#include "lobby/rooms/rooms_config.h"

namespace bench {

using namespace vantorel;

std::vector<KitchenLevels> Kitchens(driver::Driver& player) {
    constexpr float kPatienceSeconds = 60;
    const auto& restaurants = Global<AppModel>().GeneralCsv.Restaurants;
    // The outcome of the wait is not looked at: if the tables stay empty, no kitchen is found and
    // the throw below reports it.
    player.WaitUntil([&] { return !restaurants.empty(); }, kPatienceSeconds);
    std::vector<KitchenLevels> kitchens;
    for (const RestaurantData& restaurant : restaurants) {
        const auto* entry = RestaurantsConfig::GetRestaurantById(restaurant.id);
        if (!entry || !entry->hasKitchen) continue;
        kitchens.push_back(
            {entry->sceneName, driver::BusiestLevel(entry->sceneName, restaurant.levelsCount), restaurant.levelsCount});
    }
    if (kitchens.empty()) throw std::runtime_error("the general tables are not read yet");
    return kitchens;
}

driver::DriverOptions FinishedBuilding() {
    driver::DriverOptions options;
    options.savedValues = {{"Agreement", "1"}, {"PrologComplete", "true"}, {"BuildingFinishedShown", "1"}};
    // The catalogue is declared in the loop's header so that it lives as long as the rooms are
    // walked.
    for (const RoomsConfig catalogue; const RoomConfig& room : catalogue.Rooms()) {
        for (int task = 1; task <= room.tasksCount; ++task) {
            options.savedValues.emplace_back(RoomProgressDataHelper::GetTaskStateKey(room.roomId, task), "1");
        }
    }
    return options;
}

}  // namespace bench
