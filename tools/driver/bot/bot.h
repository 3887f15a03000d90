#pragma once

#include <string>

#include "driver/driver.h"

namespace vantorel::driver {

inline constexpr float kMostTapsPerSecond = 2.5f;

struct LevelScore {
    bool won = false;
    int score = 0;
    int goal = 0;
};

/// Makes the most useful tap in the running level, if there is one, and lets a moment pass.
/// It taps nothing but the kitchen, and uses no boosters.
void CookOneStep(Driver& driver, float tapsPerSecond = kMostTapsPerSecond);
/// Plays the running level until its result.
LevelScore Autoplay(Driver& driver, float tapsPerSecond = kMostTapsPerSecond);

enum class Lessons { Skip, Keep };

/// Puts the save where a player stands who has won every level before this one, and goes to the lobby.
void OpenLobbyBefore(Driver& driver, const std::string& scene, int number, Lessons lessons = Lessons::Skip);
/// The same; then grants what the shop recommends and opens the level as the game does. Returns when play has begun.
void OpenLevel(Driver& driver, const std::string& scene, int number, Lessons lessons = Lessons::Skip);

}  // namespace vantorel::driver
