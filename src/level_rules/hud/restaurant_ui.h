#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "level_rules/goals/duration_strategy.h"
#include "level_rules/hud/text_placer.h"

namespace vantorel {

class GoalFailedUI;
class IGoalProgressProvider;
class IMainRestaurant;
class OrderPopup;
class RestaurantInteriorUI;

/// Everything shown on top of the kitchen: goals, flying earnings, pause and the end screens. The level drives it
/// through the operations below; it answers through `IMainRestaurant`.
class RestaurantUI : public Component, public IRestaurantDurationUi {
public:
    /// Makes the HUD under the level's canvas, and its popup manager the current one.
    static RestaurantUI& Create(IMainRestaurant& level);
    explicit RestaurantUI(IMainRestaurant& level) : level(level) {}

    // Before play.
    void SetGoalProgressProvider(const IGoalProgressProvider& provider);
    /// Ends when the HUD has slid in.
    Task<> AppearAnimation();
    /// Ends when the panel that presents the level's goals has closed.
    Task<> ShowGoalPanel();

    // During play. Positions are in the world; each `landed` is called once, and moves the shown counters.
    void SetDuration(const std::string& duration) override;
    void SetAlertTimerActive(bool isActive) override;
    /// The sign that no more customers will come.
    void ShowClosedTab(bool isShow);
    /// The main goal has just been reached.
    void CelebrateGoal();
    /// A coin, dish or like, as the main goal has it, flies to the goal bar. Coins say what they are worth.
    void AnimateEarning(int earning, Vec2 startPosition, std::function<void()> landed);
    void AnimateTipEarning(int tipAmount, Vec2 startPosition, std::function<void()> landed);
    /// Shows the chain's step and payout over a customer's bubble. Called only for a step that pays.
    void AnimateCombo(OrderPopup& popup, int comboLevel, int payout);

    // The end.
    /// The win is already saved and paid. `coinEarned` includes `comboCoins`.
    void ShowLevelCompleted(int coinEarned, int comboCoins, int seasonCoins = 0);
    /// Opens the first fail panel, which leads back into the level or on to the failed screen.
    void ShowLevelFailed(const FailPopupSettings& settings);

    // For lessons.
    Object& GameTimer() const;
    Object& GoalFillBar() const;
    Object& ComboBar() const;
    /// While it is set, closing the first fail panel does not lead on. Clear it and call the next to go on.
    void SetPausePopUp(bool pause) { pausePopUp = pause; }
    /// Pays the lost level and shows the failed screen, once.
    void OnCloseFirstFailedPopup();

private:
    void Awake() override;
    /// Room for a floating text near `wanted` that covers `footprint`, in canvas pixels, clear of the bubbles, the
    /// HUD, the other floating texts and, if `clearOfHeads`, the customers' heads; `Release` the id when it has gone.
    TextPlacer::Placement PlaceText(Vec2 wanted, const Rect& footprint, bool clearOfHeads = false);
    /// Combo texts keep off the customers' faces, and off the spots where the next ones will stand.
    static void AddHeads(std::vector<Rect>& obstacles);
    std::function<void()> Releasing(int placement);

    IMainRestaurant& level;
    Ref<RestaurantInteriorUI> interiorUI;
    /// The parent of whatever flies over the kitchen.
    Ref<Object> flights;
    TextPlacer textPlacer;
    Ref<GoalFailedUI> failedUI;
    bool pausePopUp = false;
    /// A level can be continued for a video only once.
    bool adWatched = false;
};

}  // namespace vantorel
