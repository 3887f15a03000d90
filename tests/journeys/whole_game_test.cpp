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

TEST_F(LongJourney, ANewPlayerFinishesEveryRoomAndEveryKitchen) {
    asksForConsent = true;
    options.skipsLessons = false;
    int levels = 0;
    for (int won = 1; levels == 0 || won < levels; ++won) {
        Play(fmt::format("journey {}", won));
        EXPECT_FALSE(IsEquipmentRecommended() || IsTeamUpgradeRecommended()) << "short of coins after level " << won;
        levels = KitchenLevels();
    }
    // The reception's 20 tasks, the lounge's 25 and the dining hall's 64, whose 13th follows the 12th by itself.
    EXPECT_EQ(Play(fmt::format("journey {}", levels)), fmt::format("{} levels won, 109 tasks done\n", levels));
    EXPECT_TRUE(Global<AppModel>().AllRestaurantsCompleted());
    for (const char* room : {"R1", "R2", "R3"}) EXPECT_TRUE(Global<RoomsConfig>().GetRoom(room)->IsFinished()) << room;
}

}  // namespace
}  // namespace vantorel
