/*
 * Shows the outcome of a level's goals in a row: a progress bar for the main goal and, if there is
 * one, a picture for the secondary goal. Each gets a mark that pops in once the bar's animation is
 * over, so the verdict follows the count.
 */
#include "level_rules/screens/goal_result.h"

#include "core/model/level_resources.h"
#include "core/motion/pops.h"
#include "core/ui/kit.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/goals/main_goal.h"

namespace vantorel {
namespace {

constexpr float kSide = 130;
constexpr float kFillDelay = 0.3f;
constexpr float kFillSeconds = 0.7f;

/// Stamped on once the bar has filled.
void AddStatus(Object& goal, bool met, Vec2 offset) {
    const ui::Place place{.anchor = anchor::kBottomRight, .at = offset, .size = {72, 72}};
    Object& mark = ui::Icon(goal, met ? "ui/check_round" : "results/missed", place).GetObject();
    // The wait is 0.3 + 0.7 = 1 s, the moment at which the bar stops. The secondary goal has no
    // bar but uses the same wait, so both marks appear together.
    PopIn(mark, 0.3f).SetDelay(kFillDelay + kFillSeconds);
}

void AddMainGoal(Object& row, Sprite icon, int achieved, int need) {
    Object& goal = ui::Box(row, "MainGoal", {.size = {640, kSide}});
    // Reaching the goal exactly is enough. With 8 of 10 the bar is gold and the mark is the missed
    // one; with 10 of 10 they are green and a tick.
    const bool met = achieved >= need;
    ui::Bar& bar = ui::ProgressBar(goal, "Bar", met ? ui::Tint::Green : ui::Tint::Gold,
                                   {.anchor = anchor::kRight, .size = {560, 80}});
    bar.TweenShare(GoalShare(achieved, need), kFillSeconds).SetDelay(kFillDelay);
    ui::Value(bar.GetObject(), "Count", ui::Sized(ui::kTitle, 52), {.size = {420, 76}})
        .SetText(fmt::format("{}/{}", achieved, need));
    // The bar leaves 80 of the 640 free on the left, so the 130 wide icon covers its first 50.
    ui::Icon(goal, icon, {.anchor = anchor::kLeft, .size = {kSide, kSide}});
    AddStatus(goal, met, {34, 29});
}

}  // namespace

Object& AddGoalResult(Object& parent, const IMainRestaurant& level, ui::Place place) {
    const LevelResources sprites = LevelResources::Of(level.Data());
    Object& row = ui::Row(parent, 60, place);
    AddMainGoal(row, sprites.MainGoalSprite, level.CurrentMainGoalValue(), level.Data().MainGoalValue);
    // An empty sprite stands for a level without a secondary goal.
    if (!sprites.SecondaryGoalSprite.empty()) {
        Object& goal = ui::Box(row, "SecondaryGoal", {.size = {kSide + 40, kSide}});
        ui::Icon(goal, sprites.SecondaryGoalSprite, {.anchor = anchor::kLeft, .size = {kSide, kSide}});
        AddStatus(goal, !level.IsSecondaryGoalFailed(), {34, 29});
    }
    return row;
}

}  // namespace vantorel
