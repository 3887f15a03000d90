#include <fmt/core.h>

#include "core/model/app_model.h"
#include "core/model/restaurants_config.h"
#include "lobby/rooms/rooms_config.h"
#include "shop/shop_badges.h"
#include "support/journey.h"

namespace vantorel {
namespace {

using LongJourney = Journey;

TEST_F(LongJourney, ANewPlayerFinishesBothRoomsAndThreeRestaurants) {
    asksForConsent = true;
    options.skipsLessons = false;
    for (int won = 1; won < 80; ++won) {
        Play(fmt::format("journey {}", won));
        EXPECT_FALSE(IsEquipmentRecommended() || IsTeamUpgradeRecommended()) << "short of coins after level " << won;
    }
    EXPECT_EQ(Play("journey 80"), "80 levels won, 45 tasks done\n");
    // The three are done: play has gone on to a later kitchen, or ended if there is none.
    const RestaurantData* next = Global<AppModel>().GetCurrentRestaurant();
    EXPECT_TRUE(!next || next->id > static_cast<int>(RestaurantId::FishRestaurant)) << next->name;
    EXPECT_EQ(!next, Global<AppModel>().AllRestaurantsCompleted());
    for (const char* room : {"R1", "R2"}) EXPECT_TRUE(Global<RoomsConfig>().GetRoom(room)->IsFinished()) << room;
}

}  // namespace
}  // namespace vantorel
