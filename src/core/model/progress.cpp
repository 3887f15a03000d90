/*
 * Works out the player's position from the stored total of levels won, and keeps two stored counts
 * of losses. The next level, the current restaurant and the level within it are derived from that
 * total on each call, so a changed total shows at once. The first restaurant's next level is the
 * exception, read from a key of its own.
 */
#include "core/model/progress.h"

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"

namespace vantorel::Progress {
namespace {

constexpr auto kFailuresSinceShopReminder = SaveKeys::FailuresSinceShopReminder;
constexpr auto kLossesSinceUpgradeLesson = "Tutorial_PlayerLossesInARow";

}  // namespace

int LevelsWon() {
    return GPrefs::GetInt(SaveKeys::TotalLevelNumberPlayed);
}

void SetLevelsWon(int levels) {
    Log("LEVEL is == {}", levels);
    GPrefs::SetInt(SaveKeys::TotalLevelNumberPlayed, levels);
}

int NextLevel() {
    return LevelsWon() + 1;
}

int FirstRestaurantNextLevel() {
    return GPrefs::GetInt(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, 1);
}

std::string CurrentRestaurant() {
    return RestaurantOfLevelsWon(LevelsWon());
}

std::string RestaurantOfLevelsWon(int levelsWon) {
    const AppModel& model = Global<AppModel>();
    const RestaurantData* row = model.RestaurantOfLevelsWon(levelsWon);
    // A null row means that no restaurant holds this total, so the last one answers.
    return row ? row->name : model.GetLastRestaurant().name;
}

int CurrentRestaurantNextLevel() {
    return Global<AppModel>().NextLevelWithinRestaurant(LevelsWon());
}

int CurrentRestaurantLevelsWon() {
    // At the end of play the next level is 1, so this gives 0 and not the last restaurant's number
    // of levels.
    return CurrentRestaurantNextLevel() - 1;
}

void RecordFailure() {
    CountUp(kFailuresSinceShopReminder);
}

int FailuresSinceShopReminder() {
    return GPrefs::GetInt(kFailuresSinceShopReminder);
}

void ShopReminderShown() {
    GPrefs::SetInt(kFailuresSinceShopReminder, 0);
}

int RecordLevelLost() {
    return CountUp(kLossesSinceUpgradeLesson);
}

// Leaves the shop reminder's count alone; only a win resets both.
void UpgradeLessonShown() {
    GPrefs::SetInt(kLossesSinceUpgradeLesson, 0);
}

void ResetLosses() {
    GPrefs::SetInt(kFailuresSinceShopReminder, 0);
    GPrefs::SetInt(kLossesSinceUpgradeLesson, 0);
}

}  // namespace vantorel::Progress
