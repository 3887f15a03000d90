#pragma once

#include "core/catalog/boost_type.h"
#include "core/ui/widgets.h"
#include "engine/tasks/task.h"

namespace vantorel {

class IGoalProgressProvider;
class IMainRestaurant;
class VFXComponent;

/// What is on show during play: the top bar with the level's rules and the combo chain, and the buttons down the
/// right edge. It takes no taps until cooking starts.
class RestaurantInteriorUI : public Component {
public:
    explicit RestaurantInteriorUI(IMainRestaurant& level) : level(level) {}

    Task<> AppearAnimation();
    /// Fades it out under the result screens, and back in if the level goes on.
    void SetShown(bool shown);
    void SetGoalProgressProvider(const IGoalProgressProvider& provider);
    void SetDuration(const std::string& duration);
    void SetAlertTimerActive(bool isActive);
    /// An earning has landed on the goal's icon.
    void PlayGoalVFX();
    void CelebrateGoal();

    Ref<Object> gameTimer;
    Ref<Object> closedTab;
    Ref<Object> mainGoal;
    Ref<ui::Bar> goalFillBar;
    Ref<Object> comboBar;
    /// The wallet's coin counter, which tips fly to.
    Ref<Object> coinPosition;

private:
    void Awake() override;
    void AddRedAlert();
    Object& AddRules();
    Object& AddGoalBar();
    Object& AddWallet();
    Object& AddButtons();
    void ClickOnSettings();
    /// Opens the shop on its gems, and holds the level still until it closes.
    void ShowInAppCanvas();
    void SetMuted(bool muted);
    void ShowMuted(bool muted);
    void UpdateMainGoal(int currentValue, int maxValue);
    void OnBoostActivated(BoostType type);

    IMainRestaurant& level;
    Ref<Object> redAlert;
    Ref<Label> timeLeft;
    Ref<Object> secondaryGoalHolder;
    Ref<Label> totalGoalText;
    Ref<VFXComponent> hitEffect;
    Ref<ui::PushButton> muteButton;
};

}  // namespace vantorel
