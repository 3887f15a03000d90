#include <fmt/core.h>

#include "core/model/app_model.h"
#include "core/model/restaurants_config.h"
#include "lobby/rooms/rooms_config.h"
#include "shop/shop_badges.h"
#include "support/journey.h"

namespace vantorel {
namespace {

using LongJourney = Journey;

/// The levels of every restaurant that has a kitchen.
int KitchenLevels() {
    int levels = 0;
    for (const RestaurantData& row : Global<AppModel>().GeneralCsv.Restaurants) {
        if (RestaurantsConfig::GetRestaurantById(row.id)->hasKitchen) levels += row.levelsCount;
    }
    return levels;
}

TEST_F(LongJourney, ANewPlayerFinishesEveryOpenRoomAndEveryKitchen) {
    asksForConsent = true;
    options.skipsLessons = false;
    int levels = 0;
    for (int won = 1; levels == 0 || won < levels; ++won) {
        Play(fmt::format("journey {}", won));
        EXPECT_FALSE(IsEquipmentRecommended() || IsTeamUpgradeRecommended()) << "short of coins after level " << won;
        levels = KitchenLevels();
    }
    int tasks = 0;
    for (const RoomConfig& room : Global<RoomsConfig>().Rooms()) tasks += room.tasksCount;
    EXPECT_EQ(Play(fmt::format("journey {}", levels)), fmt::format("{} levels won, {} tasks done\n", levels, tasks));
    EXPECT_TRUE(Global<AppModel>().AllRestaurantsCompleted());
    for (const RoomConfig& room : Global<RoomsConfig>().Rooms()) {
        EXPECT_TRUE(room.tasksCount == 0 || room.IsFinished()) << room.roomId;
    }
}

}  // namespace
}  // namespace vantorel
