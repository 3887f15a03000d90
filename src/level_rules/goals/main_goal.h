#pragma once

#include "engine/base/owner.h"
#include "engine/base/signal.h"
#include "level_rules/goals/level_progress.h"

namespace vantorel {

struct LevelData;

/// How much of a goal has been reached, from 0 to 1. A goal of 0 is reached from the start.
float GoalShare(int value, int target);

/// The main goal as the HUD shows it.
class IGoalProgressProvider {
public:
    virtual int GoalTargetValue() const = 0;
    virtual const Observable<int>& CurrentMainGoal() const = 0;

protected:
    ~IGoalProgressProvider() = default;
};

/// Watches the counter that the level's main goal names. A combos goal is counted in coins.
class MainGoalCompletionManager : public Owner, public IGoalProgressProvider {
public:
    MainGoalCompletionManager(const LevelData& levelData, LevelProgress& progress);

    /// Each time the shown count changes while the goal is reached, so that the cheer comes with the last coin.
    Signal<> OnGoalCompleted;

    int GoalTargetValue() const override { return target; }
    const Observable<int>& CurrentMainGoal() const override { return counter.UiValue; }
    int CurrentRawMainGoalValue() const { return counter.InternalValue.Value(); }
    bool GoalCompleted() const { return CurrentRawMainGoalValue() >= target; }

private:
    ValueHolder& counter;
    int target;
};

}  // namespace vantorel
