#pragma once

#include <array>
#include <optional>

#include "core/text/named_enum.h"

namespace vantorel {

NAMED_ENUM(LevelDurationRestrictionType, Timer, Waiters);
NAMED_ENUM(MainLevelGoalType, Coins, Dishes, Likes, Combos);
NAMED_ENUM(SecondaryLevelGoalType, None, DontBurn, DontLoseOrder, DontThrowAway);
NAMED_ENUM(RecommendedBoostType, none, BurnProofer, DoubleCoins, EasyCombo, InstantCook);
NAMED_ENUM(ADSPanelType, none, moreCoins);

/// The rules of one level: one row of a restaurant's levels table.
struct LevelData {
    enum class LevelDifficult { Normal, Hard, VeryHard };

    LevelDurationRestrictionType DurationRestrictionType{};
    /// Seconds on the clock, or the number of customers.
    int DurationRestrictionValue = 0;
    MainLevelGoalType MainGoalType{};
    int MainGoalValue = 0;
    int EarningPerWaiter = 0;
    int EarningPerDish = 0;
    int EarningPerLike = 0;
    SecondaryLevelGoalType SecondaryGoalType{};
    /// A customer's patience in seconds, before team upgrades.
    float WaiterWaitingTime = 0;
    float TimeBetweenWaiters = 0;
    LevelDifficult DifficultyLevel{};
    int MaxDishesInOrder = 0;
    /// Coins of the five combo steps, when the level has its own.
    std::optional<std::array<int, 5>> ComboValues;
    RecommendedBoostType RecommendedBoostToUse{};
    ADSPanelType adsPanelType{};
    /// Seconds that a cooked item may wait before it burns.
    float RedTimerValue = 0;
};

}  // namespace vantorel
