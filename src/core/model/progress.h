#pragma once

#include <string>

/// Where the player is. Every answer is named for what it counts: levels won, or the next level, which is one more.
/// Once every restaurant is completed (see AppModel::AllRestaurantsCompleted) the current restaurant is the last one
/// and its next level is 1.
namespace vantorel::Progress {

/// Levels won in the whole game (the stored total, which AppModel::RecalculateLevelProgress keeps in order).
int LevelsWon();
void SetLevelsWon(int levels);
/// The number of the next level in the whole game: levels won and one.
int NextLevel();

/// The first restaurant's own next level, as its key holds it (1 when absent). A finished first restaurant holds two
/// above its number of levels.
int FirstRestaurantNextLevel();

/// The scene name of the restaurant that the total of levels won places the player in.
std::string CurrentRestaurant();
/// The scene name of the restaurant that holds a total of `levelsWon`; the last one beyond the end of play.
std::string RestaurantOfLevelsWon(int levelsWon);
/// The next level within the current restaurant, counted from 1, as the total places it. A save whose progress is out
/// of order can disagree with the restaurant's own number, which is what its cover opens (AppModel::LevelToPlayIn).
int CurrentRestaurantNextLevel();
/// Levels won within the current restaurant.
int CurrentRestaurantLevelsWon();

// Two counts of losses in a row, which a win sets back to 0 (ResetLosses). They differ in what a loss is and in what
// else sets them back, so that the shop's reminder and the lesson on upgrading each come round on their own.
/// Counts a level whose goal failed, also one that the player then goes on with.
void RecordFailure();
/// Failed goals since the last win or the last reminder to visit the shop.
int FailuresSinceShopReminder();
void ShopReminderShown();
/// Counts a level that the player gave up, and gives the losses since the last win or the lesson on upgrading.
int RecordLevelLost();
void UpgradeLessonShown();
/// Sets both counts back after a win.
void ResetLosses();

}  // namespace vantorel::Progress
