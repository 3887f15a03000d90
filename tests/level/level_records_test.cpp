/*
 * Checks what finished levels leave in the saved data: a difficulty number that moves with each
 * result, and flags set at certain win counts. Both tests call level_records directly and read
 * back the stored keys, without playing a level.
 */
#include "level/engine/level_records.h"

#include "core/model/price_tables.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "platform/stored_settings.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using LevelRecords = ModelTest;
using enum LevelCompletionStatus;

constexpr const char* kRestaurant = "BurgerResturant";

TEST_F(LevelRecords, WinsLowerTheDifficultyAndLossesRaiseItWithinItsBounds) {
    // Steps other than the shipped ones.
    auto& rows = const_cast<PriceTables&>(PriceTables::Current()).restaurantTimeupCosts;
    // The first row gives the level where adjusting begins, 3, and the second the step, 50. A
    // second win would reach -100 but stops at -90; two losses then give -40 and 0, not 10.
    rows.at(1)[kRestaurant] = "3";
    rows.at(2)[kRestaurant] = "50";
    const struct {
        int level;
        LevelCompletionStatus result;
        int difficulty;
    } steps[]{{2, Win, 0}, {3, Win, -50}, {4, Win, -90}, {4, Loss, -40}, {4, Loss, 0}};
    for (const auto& [level, result, difficulty] : steps) {
        level_records::DifficultySegmentation(kRestaurant, level, result);
        EXPECT_EQ(GPrefs::GetInt("BurgerResturantDifficulty"), difficulty);
    }
}

TEST_F(LevelRecords, MilestonesComeWithTheWinsThatEarnThem) {
    auto& device = Global<platform::StoredSettings>();
    for (int wins = 1; wins <= 20; ++wins) {
        SCOPED_TRACE(wins);
        // Cleared before each win, so the flag shows what this win alone has done.
        device.SetInt("OpenV2Popup", 0);
        level_records::RecordWin(kRestaurant, wins + 1);
        level_records::ReportMilestones();
        EXPECT_EQ(GPrefs::GetInt(SaveKeys::FirstQuests), wins >= 5);
        EXPECT_EQ(device.GetInt("lvl10"), wins >= 10);
        EXPECT_EQ(device.GetInt("OpenV2Popup"), wins == 10) << "every tenth win but the twentieth";
    }
}

}  // namespace
}  // namespace vantorel
