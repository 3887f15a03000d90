#include "campaign.h"

#include <stdexcept>

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/model/levels_table.h"
#include "core/model/restaurant_csv.h"
#include "engine/runtime/global.h"
#include "lobby/rooms/room_progress.h"
#include "lobby/rooms/rooms_config.h"

namespace bench {
namespace {

using namespace vantorel;

/// A level whose customers queue comes as fast as the player serves, so its table says nothing of its pace.
double DishesAMinute(const LevelData& level) {
    if (level.TimeBetweenWaiters <= 0) return 0;
    return 60 / level.TimeBetweenWaiters * level.MaxDishesInOrder;
}

int Busiest(const std::string& scene, int levels) {
    const LevelsTable table = LevelsTable::Read(RestaurantCSV::Parse(LoadCSVFromResources("Restaurants/" + scene)));
    int busiest = 0;
    double most = 0;
    for (const auto& [number, level] : table.LevelsData) {
        if (number > levels || DishesAMinute(level) < most) continue;
        busiest = number;
        most = DishesAMinute(level);
    }
    if (busiest == 0) throw std::runtime_error(scene + " has no level with a pace");
    return busiest;
}

}  // namespace

std::vector<KitchenLevels> Kitchens(driver::Driver& player) {
    constexpr float kPatienceSeconds = 60;
    const auto& restaurants = Global<AppModel>().GeneralCsv.Restaurants;
    player.WaitUntil([&] { return !restaurants.empty(); }, kPatienceSeconds);
    std::vector<KitchenLevels> kitchens;
    for (const RestaurantData& restaurant : restaurants) {
        const auto* entry = RestaurantsConfig::GetRestaurantById(restaurant.id);
        if (!entry || !entry->hasKitchen) continue;
        kitchens.push_back(
            {entry->sceneName, Busiest(entry->sceneName, restaurant.levelsCount), restaurant.levelsCount});
    }
    if (kitchens.empty()) throw std::runtime_error("the general tables are not read yet");
    return kitchens;
}

driver::DriverOptions FinishedBuilding() {
    driver::DriverOptions options;
    options.savedValues = {{"Agreement", "1"}, {"PrologComplete", "true"}, {"BuildingFinishedShown", "1"}};
    for (const RoomsConfig catalogue; const RoomConfig& room : catalogue.Rooms()) {
        for (int task = 1; task <= room.tasksCount; ++task) {
            options.savedValues.emplace_back(RoomProgressDataHelper::GetTaskStateKey(room.roomId, task), "1");
        }
    }
    return options;
}

}  // namespace bench
