/*
 * Drives one level from waking to its verdict: it builds the goals, feeds them time and boosters,
 * and turns their final state into one win or loss. Setup routes both the duration's end and the
 * secondary goal's failure into OnEnded, and ShowResult reads the same objects to hand LevelEnd
 * the outcome. Awake has to come before Setup, which passes the HUD on, and Setup before
 * UpdateGoals, ApplyBooster and CustomerCalled, which use the goals unchecked.
 */
#include "level_rules/rules/level_rules.h"

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "level/characters/order_popup.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/hud/restaurant_ui.h"

namespace vantorel {

LevelRules::LevelRules(IMainRestaurant& level)
    : level(level),
      earnings(level),
      combo(level, [this](int coins) { earnings.AddComboCoins(coins); }),
      end(level, earnings) {}

RestaurantUI& LevelRules::CommonUI() {
    return commonUI;
}

void LevelRules::Awake() {
    Global<DelayedBoostApplier>().ApplyBoosts();
    Boosts::ApplyUnlimitedBoosts();
    commonUI = RestaurantUI::Create(level);
}

std::vector<Task<>> LevelRules::Opening(bool withGoalPanel) {
    std::vector<Task<>> intro{CommonUI().AppearAnimation()};
    if (withGoalPanel) intro.push_back(CommonUI().ShowGoalPanel());
    return intro;
}

void LevelRules::Setup() {
    const LevelData& data = level.Data();
    earnings.Initialize();
    duration = MakeDurationStrategy(data, level, CommonUI());
    duration->OnDurationEnded.Subscribe(&end, [this] { OnEnded.Publish(); });
    secondaryGoal.emplace(data, level.SpecialFeature(), level);
    secondaryGoal->OnFail.Subscribe(&end, [this] { OnEnded.Publish(); });
    mainGoal.emplace(data, Progress());
    mainGoal->OnGoalCompleted.Subscribe(&end, &LevelEnd::OnMainGoalCompletion);
    CommonUI().SetGoalProgressProvider(*mainGoal);
}

void LevelRules::UpdateGoals(float dt, RestaurantPausable paused) {
    // The two pauses differ: the GoalTimer flag halts the duration, while the secondary goal goes
    // on until the value is exactly All.
    if (!HasFlag(paused, RestaurantPausable::GoalTimer)) duration->Update(dt);
    if (paused != RestaurantPausable::All) secondaryGoal->Update(dt);
}

void LevelRules::ApplyBooster(BoostType booster) {
    duration->ApplyBooster(booster);
    secondaryGoal->ApplyBooster(booster);
}

void LevelRules::CustomerCalled() {
    CommonUI().ShowClosedTab(!duration->SpawnAllowed());
}

void LevelRules::DishDelivered(OrderPopup& bubble) {
    combo.IncreaseComboLevel();
    if (const int payout = combo.ComboLevelPayout(); payout != 0) {
        // Guarded, so that a fault in the animation does not skip the confirmation below.
        Guarded([&] { CommonUI().AnimateCombo(bubble, combo.CurrentComboLevel(), payout); });
    }
    combo.ConfirmComboLevelIncrease();
}

void LevelRules::ShowResult() {
    Guarded([&] { CommonUI().SetAlertTimerActive(false); });
    Log("Coins earned Internal value {}", Progress().Coins.InternalValue.Value());
    // The secondary goal is asked first, so failing it loses the level even when the main goal is
    // complete.
    if (IsSecondaryGoalFailed()) {
        end.Lose(secondaryGoal->GetFailPopupSettings());
    } else if (mainGoal->GoalCompleted()) {
        end.Win();
    } else {
        end.Lose(duration->GetFailPopupSettings());
    }
}

LevelRules& RulesOf(IMainRestaurant& level) {
    // Casting to a reference throws std::bad_cast for rules of another type instead of yielding
    // null.
    return dynamic_cast<LevelRules&>(level.Rules());
}

}  // namespace vantorel
