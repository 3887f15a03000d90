#include "level_rules/screens/level_screen.h"

#include "core/ui/kit.h"
#include "engine/animation/rig.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/screens/difficulty_look.h"

namespace vantorel {
namespace {

/// Popups start at order 0.
constexpr int kOrderUnderPopups = -100;
constexpr float kChefScale = 112;
constexpr float kChefDistance = 180;
constexpr float kCountingScale = 1.12f;

}  // namespace

Object& LevelScreen::AddRoot(Object& parent, std::string name) {
    Object& root = parent.AddChild(std::move(name));
    root.SetSorting(layer::kPopup, kOrderUnderPopups);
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
    Object& stand = ui::Box(frame->panel, "Chef", {.anchor = anchor::kBottomLeft, .at = {-kChefDistance, 0}});
    Rig& chef = AddRig(stand, "tobrin");
    chef.GetObject().SetScale(kChefScale);
    chef.GetAnimator().Play(clip);
    return chef.GetAnimator();
}

Task<> LevelScreen::Dismiss() {
    co_await frame->Disappear();
    GetObject().Destroy();
}

CountUpText& CountUpText::Make(Label& label, int start) {
    auto& text = label.GetObject().Add<CountUpText>();
    text.shown = start;
    label.SetText(std::to_string(start));
    return text;
}

void CountUpText::CountTo(int target, float seconds, float delay) {
    const auto get = [this] { return static_cast<float>(shown); };
    const auto set = [this](float value) { Show(static_cast<int>(std::lround(value))); };
    TweenValue(*this, get, static_cast<float>(target), seconds, set).SetDelay(delay).OnComplete([this, target] {
        Show(target);
    });
}

void CountUpText::Show(int value) {
    if (value <= shown) return;
    shown = value;
    GetObject().Require<Label>().SetText(std::to_string(value));
    KillTweens(GetObject());
    GetObject().SetScale(kCountingScale);
    TweenScale(GetObject(), 1, 0.3f);
}

CountUpText& AddWalletTally(Object& screen, int start) {
    const ui::Place corner{.anchor = anchor::kTopLeft, .at = {ui::kGap, -ui::kGap}};
    return CountUpText::Make(ui::Counter(screen, "Coins", "ui/coin", corner).value, start);
}

}  // namespace vantorel
