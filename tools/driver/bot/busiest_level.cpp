#include "driver/bot/busiest_level.h"

#include <stdexcept>

#include "core/model/csv_loading_service.h"
#include "core/model/levels_table.h"
#include "core/model/restaurant_csv.h"

namespace vantorel::driver {
namespace {

/// A level whose customers queue comes as fast as the player serves, so its table says nothing of its pace.
double DishesAMinute(const LevelData& level) {
    if (level.TimeBetweenWaiters <= 0) return 0;
    return 60 / level.TimeBetweenWaiters * level.MaxDishesInOrder;
}

}  // namespace

int BusiestLevel(const std::string& scene, int levels) {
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

}  // namespace vantorel::driver
