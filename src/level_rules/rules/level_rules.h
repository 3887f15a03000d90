/*
 * Stands between the level and the parts that keep its score: most calls are passed straight to
 * the combo, the earnings, the goals or the end. Coins from combos flow into the earnings, whose
 * progress counters are also what the main goal is given. The combo, earnings and end exist from
 * construction on, the HUD from Awake on and the goals from Setup on, which decides when a call
 * may be made.
 */
#pragma once

#include <memory>
#include <optional>

#include "core/prelude.h"
#include "engine/base/ref.h"
#include "level/engine/i_level_rules.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/goals/duration_strategy.h"
#include "level_rules/goals/main_goal.h"
#include "level_rules/goals/secondary_goal.h"
#include "level_rules/rules/earnings.h"
#include "level_rules/rules/level_end.h"

namespace vantorel {

class RestaurantUI;

/// The rules of one level: its pay, its combo, its goals, its HUD and its end. The level owns them.
class LevelRules final : public ILevelRules {
public:
    explicit LevelRules(IMainRestaurant& level);

    /// Empty until the level wakes.
    RestaurantUI& CommonUI();
    ComboManager& Combo() { return combo; }
    // A live reference into the earnings, through which the friends' board reads the player's
    // coins and likes.
    LevelProgress& Progress() { return earnings.progress; }

    void Awake() override;
    std::vector<Task<>> Opening(bool withGoalPanel) override;
    void Setup() override;

    void UpdateCombo(float dt) override { combo.Update(dt); }
    void UpdateGoals(float dt, RestaurantPausable paused) override;
    void ApplyBooster(BoostType booster) override;
    void SetComboLockedAfter5x(bool locked) override { combo.SetComboLockedAfter5x(locked); }

    // Needs Setup to have run, as does HasEnded: the duration is used without a null check.
    bool SpawnAllowed() const override { return duration->SpawnAllowed(); }
    void CustomerCalled() override;
    void DishServed(Vec2 position) override { earnings.AddEarningForServedItem(position); }
    void OrderServed(const Waiter& waiter) override { earnings.AddEarningForServedOrder(waiter); }
    void DishDelivered(OrderPopup& bubble) override;
    // The same test that DishDelivered makes before it animates a payout.
    bool ComboPays() const override { return combo.ComboLevelPayout() != 0; }

    bool HasEnded() const override { return duration->IsFinished() || IsSecondaryGoalFailed(); }
    void ShowResult() override;
    bool TryContinue() override { return end.TryContinue(); }

    // 0 until Setup has made the goal, so this may be asked earlier.
    int CurrentMainGoalValue() const override { return mainGoal ? mainGoal->CurrentRawMainGoalValue() : 0; }
    bool IsMainGoalReached() const override { return end.IsMainGoalReached(); }
    bool IsSecondaryGoalFailed() const override { return secondaryGoal && secondaryGoal->IsFailed(); }
    int TotalCoins() const override { return end.TotalCoins(); }
    std::optional<LevelCompletionStatus> Result() const override { return end.Result(); }
    void PayLoss() override { end.PayLoss(); }

private:
    IMainRestaurant& level;
    // Declared before the combo, whose callback pays into it, and before the end, which keeps a
    // reference to it; members are built in this order.
    Earnings earnings;
    ComboManager combo;
    LevelEnd end;
    Ref<RestaurantUI> commonUI;

    // From the level's start on.
    std::unique_ptr<DurationStrategy> duration;
    // Being declared after `end`, the goals are destroyed before the object that their signals are
    // subscribed for.
    std::optional<SecondaryGoalStrategy> secondaryGoal;
    std::optional<MainGoalCompletionManager> mainGoal;
};

/// The rules of `level`, which are always `LevelRules`.
LevelRules& RulesOf(IMainRestaurant& level);

}  // namespace vantorel
