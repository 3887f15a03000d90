#pragma once

#include "level/customers/customer_floor.h"
#include "level/engine/earnings.h"
#include "level/engine/level_end.h"
#include "level/engine/restaurant_level.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/goals/duration_strategy.h"
#include "level_rules/goals/main_goal.h"
#include "level_rules/goals/secondary_goal.h"

namespace vantorel {

class Equipment;

/// Kept out of the level's header, which every kitchen includes.
struct RestaurantLevel::Parts {
    explicit Parts(IMainRestaurant& level)
        : earnings(level), combo(level, [this](int coins) { earnings.AddComboCoins(coins); }), end(level, earnings) {}

    Earnings earnings;
    ComboManager combo;
    LevelEnd end;
    Ref<ResturantUI> commonUI;

    // From the level's start on.
    std::vector<Ref<Equipment>> activeEquipments;
    std::unique_ptr<DurationStrategy> duration;
    std::optional<SecondaryGoalStrategy> secondaryGoal;
    std::optional<MainGoalCompletionManager> mainGoal;
    std::optional<CustomerFloor> customers;
};

}  // namespace vantorel
