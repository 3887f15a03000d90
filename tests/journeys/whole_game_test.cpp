#include <fmt/core.h>

#include "core/model/app_model.h"
#include "core/model/restaurants_config.h"
#include "lobby/rooms/room_progress.h"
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

/// The tasks whose flags the save holds, in every room.
int TasksDone() {
    int done = 0;
    for (const RoomConfig& room : Global<RoomsConfig>().Rooms()) {
        for (int task = 1; task <= room.tasksCount; ++task)
            done += RoomProgressDataHelper::IsTaskCompleted(room.roomId, task);
    }
    return done;
}

TEST_F(LongJourney, ANewPlayerFinishesBothRoomsAndEveryKitchen) {
    asksForConsent = true;
    options.skipsLessons = false;
    int levels = 0;
    for (int won = 1; levels == 0 || won < levels; ++won) {
        Play(fmt::format("journey {}", won));
        EXPECT_FALSE(IsEquipmentRecommended() || IsTeamUpgradeRecommended()) << "short of coins after level " << won;
        levels = KitchenLevels();
    }
    // The stars of the levels go on to the rooms after the lounge, as far as they reach.
    const std::string report = Play(fmt::format("journey {}", levels));
    EXPECT_EQ(report, fmt::format("{} levels won, {} tasks done\n", levels, TasksDone()));
    EXPECT_TRUE(Global<AppModel>().AllRestaurantsCompleted());
    for (const char* room : {"R1", "R2"}) EXPECT_TRUE(Global<RoomsConfig>().GetRoom(room)->IsFinished()) << room;
}

}  // namespace
}  // namespace vantorel
