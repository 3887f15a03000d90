// Saves whose values are damaged, or disagree with each other, still lead on.

#include <gmock/gmock.h>

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/model/levels_table.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "engine/scene/search.h"
#include "stations/common/spot_list.h"
#include "support/lobby_journey.h"

namespace vantorel {
namespace {

using OddSave = Lobby;

TEST_F(OddSave, ProgressBeyondAnUnfinishedRestaurantCountsAndPlayGoesOn) {
    // A saved value is the next level to play, so 20, 3 and 4 stand for 19, 2 and 3 levels won.
    Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, "20");
    Set(RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey, "3");
    Set(RestaurantsConfig::Of(RestaurantId::FishRestaurant).prefsKey, "4");
    Set(SaveKeys::Coin, "9000");
    Enter();
    EXPECT_EQ(Progress::LevelsWon(), 19 + 2 + 3);
    EXPECT_EQ(TextOf("NextLevel"), "Level 3");
    // The number is the total of wins to reach: from 24 that is one more, which goes to the
    // unfinished donut restaurant (3 to 4) and leaves the fish one at 4.
    Play("journey 25");
    EXPECT_EQ(GPrefs::GetInt(RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey), 4);
    EXPECT_EQ(GPrefs::GetInt(RestaurantsConfig::Of(RestaurantId::FishRestaurant).prefsKey), 4);
}

TEST_F(OddSave, ARestaurantFinishedAheadOfItsTurnReplaysItsLastLevel) {
    Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, "20");
    Set(RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey, "31");
    Set(RestaurantsConfig::Of(RestaurantId::FishRestaurant).prefsKey, "31");
    Enter("RestaurantCompletedPopup/Panel/Body/Continue");
    Tap("RestaurantCompletedPopup/Panel/Body/Continue");
    // 19 + 30 + 30 levels: the stored 31 means that the 30th is won. There is no level 31 to play,
    // so the button falls back to level 30.
    EXPECT_EQ(Progress::LevelsWon(), 79);
    EXPECT_EQ(TextOf("NextLevel"), "Level 30");
    Tap("TopMenu/Jobs");
    EXPECT_EQ(TextOf("FishRestaurant/Progress"), "30/30");
    Tap("CookNow");
    // Either ending will do; the check that matters is that level 30 was played.
    EXPECT_THAT(Play("tap Play; until Pause; autoplay"), testing::MatchesRegex("(won|lost) .*"));
    const AppModel& model = Global<AppModel>();
    EXPECT_EQ(model.LevelData->MainGoalValue, model.RestaurantCSV.Table<LevelsTable>().Level(30).MainGoalValue);
    EXPECT_FALSE(Global<AppModel>().AllRestaurantsCompleted());
}

TEST_F(OddSave, ATaskGroupThatRanAheadDoesNotEndTheRenovation) {
    SetTasksDone("R1", 1);
    // The group's number runs far ahead of the single task done, yet the next task has to stay on
    // offer.
    Set("R1G", "99");
    Enter();
    Tap("Tablet");
    EXPECT_TRUE(CanTap("Task1/Do"));
}

TEST_F(OddSave, ADamagedFirstRunMarkDoesNotResetTheWallet) {
    Set("firstTimeingameforhearts", "damaged");
    // The seven stars would be lost if an unreadable mark were taken for a first run.
    Set(SaveKeys::Star, "7");
    Enter();
    EXPECT_EQ(Stars(), 7);
}

TEST_F(OddSave, AKitchenKeepsItsFreeSpotsAndItsCustomersStillWalk) {
    Set("FishRestaurant_TeamSpeed", "damaged");
    Set("FishRestaurant_OVENOvenSpot", "damaged");
    Play("level FishRestaurant 1");
    constexpr int kFreeGrillSpots = 2;
    EXPECT_EQ(Ref<Object>(FindByName("Grill"))->Require<SpotList>().Count(), kFreeGrillSpots);
    // A level can be won only if customers come to be served, so a win shows that the damaged
    // speed has not stopped them.
    EXPECT_TRUE(Play("autoplay").starts_with("won"));
}

}  // namespace
}  // namespace vantorel
