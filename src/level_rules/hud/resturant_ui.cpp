/*
 * Sets up a HUD on its own canvas and hands the level's calls on: goals, timer and closed sign to
 * the interior panel, and earnings, tips and combos to the animation helpers with `flights` as
 * their parent. `Awake` makes both of these, so the object has to come from `Create` before
 * anything else is called. After a loss, the first fail panel either restores the interior or
 * leads on to the failed screen. `adWatched`, `pausePopUp` and `failedUI` carry the state between
 * these steps.
 */
#include "level_rules/hud/resturant_ui.h"

#include "core/hub/app_facade.h"
#include "core/model/ads_settings.h"
#include "core/model/level_data.h"
#include "core/popups/popup_manager.h"
#include "core/ui/kit.h"
#include "engine/tasks/waits.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level_rules/combos/combo_text_animation.h"
#include "level_rules/hud/earning_animations.h"
#include "level_rules/hud/restaurant_goal.h"
#include "level_rules/hud/restaurant_interior_ui.h"
#include "level_rules/screens/first_fail_boost_ui.h"
#include "level_rules/screens/goal_achive_ui.h"
#include "level_rules/screens/goal_failed_ui.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

constexpr float kGoalPanelDelay = 0.6f;

// Coins are the fallback, so a level of combos also gets coin flights.
EarningKind EarningOf(MainLevelGoalType goal) {
    if (goal == MainLevelGoalType::Dishes) return EarningKind::Dish;
    return goal == MainLevelGoalType::Likes ? EarningKind::Like : EarningKind::Coins;
}

}  // namespace

ResturantUI& ResturantUI::Create(IMainRestaurant& level) {
    Object& root = ui::MakeCanvas(level.MyCanvas(), "ResturantUI", layer::kTopPanel);
    // Makes the new manager current before the HUD component exists on the root.
    Global<AppFacade>().SetCurrentPopupManager(root.Add<PopupManager>());
    return root.Add<ResturantUI>(level);
}

void ResturantUI::Awake() {
    interiorUI = ui::Fill(GetObject(), "Interior").Add<RestaurantInteriorUI>(level);
    flights = ui::Fill(GetObject(), "Flights");
    flights->SetSorting(layer::kCoinLayer);
}

void ResturantUI::SetGoalProgressProvider(const IGoalProgressProvider& provider) {
    interiorUI->SetGoalProgressProvider(provider);
}

Task<> ResturantUI::AppearAnimation() {
    return interiorUI->AppearAnimation();
}

Task<> ResturantUI::ShowGoalPanel() {
    co_await Seconds(kGoalPanelDelay);
    // The level's data and number are read after the delay, not when the method is called.
    const Task<> shown = RestaurantGoal::Show(GetObject(), level.Data(), level.CurrentLevelOfGame());
    co_await shown;
}

void ResturantUI::SetDuration(const std::string& duration) {
    interiorUI->SetDuration(duration);
}

void ResturantUI::SetAlertTimerActive(bool isActive) {
    interiorUI->SetAlertTimerActive(isActive);
}

void ResturantUI::ShowClosedTab(bool isShow) {
    interiorUI->closedTab->SetActive(isShow);
}

void ResturantUI::CelebrateGoal() {
    interiorUI->CelebrateGoal();
}

void ResturantUI::AnimateEarning(int earning, Vec2 startPosition, std::function<void()> landed) {
    // The main goal alone picks what flies; `earning` is shown just for coins, and a dish or like
    // passes 0.
    const EarningKind kind = EarningOf(level.Data().MainGoalType);
    // The goal's position is read here, at launch. `hit` plays the effect on the goal, while
    // `counted` takes over the caller's `landed`.
    FlyEarning(level.Pools(), flights,
               {.kind = kind,
                .from = startPosition,
                .to = interiorUI->mainGoal->WorldPosition(),
                .amount = kind == EarningKind::Coins ? earning : 0,
                .hit = [this] { interiorUI->PlayGoalVFX(); },
                .counted = std::move(landed)});
}

void ResturantUI::AnimateTipEarning(int tipAmount, Vec2 startPosition, std::function<void()> landed) {
    AnimateTip(level.Pools(), flights, tipAmount, startPosition, std::move(landed));
}

void ResturantUI::AnimateCombo(OrderPopup& popup, int comboLevel, int payout) {
    // Passes on the bubble itself rather than a position, so where the text goes is left to the
    // helper.
    AnimateComboText(level.Pools(), flights, popup, comboLevel, payout);
}

void ResturantUI::ShowLevelCompleted(int coinEarned, int comboCoins) {
    interiorUI->SetShown(false);
    LevelScreen::Open<GoalAchiveUI>(GetObject(), level, coinEarned, comboCoins);
}

void ResturantUI::ShowLevelFailed(const FailPopupSettings& settings) {
    // The ad manager is asked last, and only if the setting allows ads and this level has not used
    // its video yet.
    const bool adsAvailable =
        Global<AdsSettings>().ContinueLevelWithAds && !adWatched && Global<AdManager>().IsRewardedAdsReady();
    // Hidden while the panel is up; `OnContinued` is what brings the interior back, and `OnClosed`
    // leaves it hidden.
    interiorUI->SetShown(false);
    auto& firstFailUI = LevelScreen::Open<FirstFailBoostUi>(GetObject(), level, settings, adsAvailable);
    firstFailUI.OnContinued.Subscribe(this, [this](bool forVideo) {
        // Keeps an earlier true: continuing by video first and without one later still leaves no
        // video for a third loss.
        adWatched |= forVideo;
        interiorUI->SetShown(true);
    });
    firstFailUI.OnClosed.Subscribe(this, [this] {
        // Comes ahead of the call below, which tests `pausePopUp`, so a flag set during the event
        // takes effect.
        GetEvent<RestaurantPreLoseEvent>().InvokeForGlobal();
        OnCloseFirstFailedPopup();
    });
}

void ResturantUI::OnCloseFirstFailedPopup() {
    // An open failed screen blocks a second one and a second coin update.
    if (pausePopUp || failedUI) return;
    // The snapshot has to precede the coin update, or the screen would be given the updated
    // savings as those from before.
    const GoalFailedUI::Savings before = GoalFailedUI::Savings::Now();
    level.CalculateAndUpdateTotalCoins();
    failedUI = LevelScreen::Open<GoalFailedUI>(GetObject(), level, before);
}

Object& ResturantUI::GameTimer() const {
    return interiorUI->gameTimer;
}

Object& ResturantUI::GoalFillBar() const {
    return interiorUI->goalFillBar->GetObject();
}

Object& ResturantUI::ComboBar() const {
    return interiorUI->comboBar;
}

}  // namespace vantorel
