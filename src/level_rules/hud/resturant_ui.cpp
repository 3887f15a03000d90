#include "level_rules/hud/resturant_ui.h"

#include "core/hub/app_facade.h"
#include "core/popups/popup_manager.h"
#include "core/ui/kit.h"
#include "core/ui/layers.h"
#include "engine/runtime/global.h"
#include "level/engine/i_main_restaurant.h"
#include "level/pause/resturant_pause.h"
#include "level_rules/goals/main_goal.h"

namespace vantorel {

ResturantUI& ResturantUI::Create(IMainRestaurant& level) {
    Object& root = ui::MakeCanvas(level.MyCanvas(), "ResturantUI", layer::kTopPanel);
    Global<AppFacade>().SetCurrentPopupManager(root.Add<PopupManager>());
    auto& hud = root.Add<ResturantUI>(level);
    ui::Value(root, "Duration", ui::kTitle, {.anchor = anchor::kTopLeft, .at = {24, -24}, .size = {240, 0}});
    ui::Value(root, "Goal", ui::kTitle, {.anchor = anchor::kTop, .at = {0, -24}});
    ui::SquareButton(root, "Pause", "ui/pause", ui::Tint::Blue, {.anchor = anchor::kTopRight, .at = {-24, -24}})
        .OnTap(&hud, [] { ResturantPause::Open(); });
    return hud;
}

void ResturantUI::SetGoalProgressProvider(const IGoalProgressProvider& provider) {
    provider.CurrentMainGoal().Subscribe(this, [this, target = provider.GoalTargetValue()](int value) {
        GetObject().Find("Goal")->Require<Label>().SetText(std::to_string(value) + "/" + std::to_string(target));
    });
}

Task<> ResturantUI::AppearAnimation() {
    return {};
}

Task<> ResturantUI::ShowGoalPanel() {
    return {};
}

void ResturantUI::SetDuration(const std::string& duration) {
    GetObject().Find("Duration")->Require<Label>().SetText(duration);
}

void ResturantUI::SetAlertTimerActive(bool) {}

void ResturantUI::ShowClosedTab(bool) {}

void ResturantUI::CelebrateGoal() {}

void ResturantUI::AnimateEarning(Vec2, std::function<void()> landed) {
    landed();
}

void ResturantUI::AnimateTipEarning(int, Vec2, std::function<void()> landed) {
    landed();
}

void ResturantUI::AnimateCombo(OrderPopup&, int, int) {}

void ResturantUI::ShowLevelCompleted(const LevelRewards&, int, int) {
    ui::SquareButton(GetObject(), "Continue", "ui/check", ui::Tint::Green).OnTap(this, [this] {
        level.AnnounceLeave(LevelCompletionStatus::Win);
        level.GoToLobby();
    });
}

void ResturantUI::ShowLevelFailed(const FailPopupSettings&, int) {
    ui::SquareButton(GetObject(), "Close", "ui/cross", ui::Tint::Red).OnTap(this, [this] {
        level.CalculateAndUpdateTotalCoins();
        level.AnnounceLeave(LevelCompletionStatus::Loss);
        level.GoToLobby();
    });
}

}  // namespace vantorel
