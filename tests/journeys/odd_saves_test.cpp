// Saves whose values are damaged, or disagree with each other, still lead on.

#include "core/save/data_utils.h"
#include "core/save/gprefs.h"
#include "support/lobby_journey.h"

namespace vantorel {
namespace {

using OddSave = Lobby;

TEST_F(OddSave, AnUnfinishedRestaurantComesFirstAndLaterProgressIsKept) {
    Set(Constant::CurrentLevelOfGame, "20");
    Set(Constant::CurrentLevelOfGameForDonut, "3");
    Set(Constant::Coin, "9000");
    Enter();
    EXPECT_EQ(DataUtils::GetTotalsLevelsPlayed(), 19);
    Play("journey 23");
    EXPECT_EQ(GPrefs::GetInt(Constant::CurrentLevelOfGameForDonut), 4);
}

TEST_F(OddSave, ATaskGroupThatRanAheadDoesNotEndTheRenovation) {
    SetTasksDone("R1", 1);
    Set("R1G", "99");
    Enter();
    Tap("Tablet");
    EXPECT_TRUE(CanTap("Task1/Do"));
}

TEST_F(OddSave, ADamagedFirstRunMarkDoesNotResetTheWallet) {
    Set("firstTimeingameforhearts", "damaged");
    Set(Constant::Star, "7");
    Enter();
    EXPECT_EQ(Stars(), 7);
}

TEST_F(OddSave, AKitchenKeepsItsFreeSpotsAndItsCustomersStillWalk) {
    Set("FishRestaurant_TeamSpeed", "damaged");
    Set("FishRestaurant_OVENOvenSpot", "damaged");
    EXPECT_TRUE(Play("level FishRestaurant 1; autoplay").starts_with("won"));
}

}  // namespace
}  // namespace vantorel
