/*
 * Ties a level's main goal to one of the progress counters and reports when it is met.
 */
#include "level_rules/goals/main_goal.h"

#include <stdexcept>

#include "core/model/level_data.h"

namespace vantorel {
namespace {

ValueHolder& CounterOf(MainLevelGoalType goal, LevelProgress& progress) {
    switch (goal) {
        case MainLevelGoalType::Coins:
        case MainLevelGoalType::Combos:
            return progress.Coins;
        case MainLevelGoalType::Dishes:
            return progress.Dishes;
        case MainLevelGoalType::Likes:
            return progress.Likes;
    }
    throw std::out_of_range("Unknown main goal");
}

}  // namespace

float GoalShare(int value, int target) {
    // The comparison comes first, which keeps a target of 0 out of the division.
    return value >= target ? 1 : static_cast<float>(value) / static_cast<float>(target);
}

MainGoalCompletionManager::MainGoalCompletionManager(const LevelData& levelData, LevelProgress& progress)
    : counter(CounterOf(levelData.MainGoalType, progress)), target(levelData.MainGoalValue) {
    counter.UiValue.Changed().Subscribe(this, [this] {
        // Tests the true count, which may run ahead of the shown one: with 10 of 10 earned, shown
        // steps to 8, 9 and 10 each publish.
        if (GoalCompleted()) OnGoalCompleted.Publish();
    });
}

}  // namespace vantorel
