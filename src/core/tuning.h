#pragma once

#include "core/prelude.h"

/// The numbers that set how the game plays and that live in code rather than in the tables: a value that a designer
/// may change goes here, grouped by the feature that it tunes.
namespace vantorel::Tuning {

// Lives.
inline constexpr int MaxHearts = 5;
/// Gems for a full refill of lives.
inline constexpr int HeartRefillPrice = 10;
/// Seconds in which one life comes back.
inline constexpr int SecondsForNewLife = 1800;

// Events.
/// The chest challenge's points for a win at each difficulty: normal, hard, very hard.
inline constexpr int ChestChallengePointsForWin[] = {1, 2, 3};

// Offers.
/// An offer that opened by itself at lobby start opens by itself again in the same run once more than these whole
/// minutes have passed.
inline constexpr int PurchaseDealReopenMinutes = 15;
inline constexpr int WeekendDealReopenMinutes = 10;
inline constexpr int DailyRewardsReopenMinutes = 20;
/// The piggy bank opens by itself again once more than these whole minutes have passed, so at most once in 16
/// minutes, also across runs.
inline constexpr int PiggyBankReopenMinutes = 15;
/// Coins that a lost level drops into the piggy bank, up to its limit.
inline constexpr int PiggyBankCoinsPerLoss = 200;

// The shop.
/// Coins that one gem is worth in mixed prices.
inline constexpr int GemsToCoinsConversionRateInt = 100;

// Levels.
/// Seconds between a station's cooking timer and its burning timer.
inline constexpr float PauseBetweenGreenAndRedTimer = 0;
/// Walking speed of customers before team upgrades.
inline constexpr float Character_Default_Speed = 4;

}  // namespace vantorel::Tuning
