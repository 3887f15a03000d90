#include "level_rules/screens/level_screen.h"

#include "core/ui/kit.h"
#include "core/ui/spending_guard.h"
#include "engine/animation/rig.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/screens/difficulty_look.h"

namespace vantorel {
namespace {

/// Popups start at order 0.
constexpr int kOrderUnderPopups = -100;
constexpr float kChefScale = 112;
/// From the panel's left edge to the chef's feet, so that his hands stay clear of the border.
constexpr float kChefDistance = 180;
/// Pointing at the panel, his hand reaches this much further.
constexpr float kPointingReach = 100;
constexpr std::string_view kPointing = "Point";

}  // namespace

Object& LevelScreen::AddRoot(Object& parent, std::string name) {
    Object& root = parent.AddChild(std::move(name));
    root.SetSorting(layer::kPopup, kOrderUnderPopups);
    // A level's end comes while the player is busy cooking, and so does each screen that it leads to.
    root.Add<ui::OpensByItself>();
    return root;
}

void LevelScreen::Present() {
    Wire();
    frame->Appear();
}

Object& LevelScreen::MakeFrame(Vec2 size) {
    const auto difficulty = level.Data().DifficultyLevel;
    frame = ui::DialogFrame::Make(GetObject(), {.size = size, .tint = DifficultyTint(difficulty)});
    AddDifficultyBadge(frame->panel, difficulty);
    return frame->body;
}

Animator& LevelScreen::AddChef(std::string_view clip) {
    const float distance = kChefDistance + (clip == kPointing ? kPointingReach : 0);
    Object& stand = ui::Box(frame->panel, "Chef", {.anchor = anchor::kBottomLeft, .at = {-distance, 0}});
    Rig& chef = AddRig(stand, "tobrin");
    chef.GetObject().SetScale(kChefScale);
    chef.GetAnimator().Play(clip);
    return chef.GetAnimator();
}

}  // namespace vantorel
