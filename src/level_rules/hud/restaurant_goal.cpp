/*
 * Builds a banner over the HUD that presents the level's goals, and runs it from entrance to exit.
 * Show adds the component, whose Awake creates the shade, panel, goal blocks and chef and starts
 * their entrance. ShowAndClose needs those objects; it waits for a tap or a timeout and hands over
 * to Close. The task ends while the chef and the panel are still moving out, and the banner
 * destroys itself once the chef is gone.
 */
#include "level_rules/hud/restaurant_goal.h"

#include <algorithm>

#include "core/model/level_resources.h"
#include "core/motion/pops.h"
#include "core/motion/scale_effects.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "engine/animation/rig.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "level_rules/hud/earning_animations.h"
#include "level_rules/hud/shout.h"
#include "level_rules/screens/difficulty_look.h"
#include "level_rules/screens/goal_cards.h"

namespace vantorel {
namespace {

/// In the order of MainLevelGoalType.
constexpr const char* kMainGoalKeys[] = {"CoinsToEarn", "DishesToServe", "LikesToCollect", "CompleteCombos"};

constexpr Vec2 kBlockSize{380, 380};
constexpr Vec2 kIconPlace{0, 80};
constexpr float kPanelMargin = 170;
constexpr float kPanelHeight = 590;
/// The panel stands right of the middle, to leave room for the chef, and left of the HUD's buttons down the right
/// edge of the design area, with a gap.
constexpr float kPanelShift = 200;
// Half of the 1920 design width, less 120 for the buttons, gives 840 from the middle.
constexpr float kRightmostEdge = 1920.f / 2 - 120;
constexpr float kChefScale = 125;
constexpr float kChefDistance = 230;
/// Below the boosters that fly in at the same moment.
constexpr Vec2 kGoPlace{0, -130};
constexpr float kOffScreen = 1700;

constexpr float kWinkDelay = 0.5f;
constexpr float kTapDelay = 0.5f;
// Counted from when the tap hint appears, so an untouched banner starts to close about 0.5 + 0.5 +
// 2.5 = 3.5 s after ShowAndClose begins.
constexpr float kReadingSeconds = 2.5f;
constexpr float kBlocksShrinkSeconds = 0.5f;
// Must outlast the panel's exit, which ends 0.2 + 0.35 = 0.55 s after the chef sets off, because
// the end of his tween destroys the whole banner.
constexpr float kChefExitSeconds = 1;
constexpr float kBeforeThePanelGoes = 0.2f;

void AddAmount(Object& block, int amount) {
    const TextStyle style = ui::Colored(ui::Sized(ui::kTitle, 92), kEarningColor);
    ui::Value(block, "Amount", style, {.anchor = anchor::kBottom, .at = {0, 6}, .size = {340, 124}})
        .SetText(std::to_string(amount));
}

}  // namespace

Task<> RestaurantGoal::Show(Object& hud, const LevelData& level, int levelNumber) {
    Object& root = ui::Fill(hud, "RestaurantGoal");
    root.SetSorting(layer::kCoinLayer, 1);
    return root.Add<RestaurantGoal>(level, levelNumber).ShowAndClose();
}

void RestaurantGoal::Awake() {
    shade = ui::Shade(GetObject(), ui::kShade.WithAlpha(0.5f));
    // Must match the number of blocks that AddBlocks makes, or the panel will not fit its row.
    const float blockCount = level.SecondaryGoalType == SecondaryLevelGoalType::None ? 2 : 3;
    const float width = blockCount * (kBlockSize.x + ui::kGap) + kPanelMargin;
    // Three blocks take 3 * 380 + 170 = 1310 before gaps, so the shift is at most 840 - 655 = 185.
    // A panel of up to 1280 keeps the full 200.
    const float shift = std::min(kPanelShift, kRightmostEdge - width / 2);
    bg = ui::Panel(GetObject(), "Panel", "ui/panel", {.at = {shift, -30}, .size = {width, kPanelHeight}});
    ui::Title(bg, "", DifficultyTint(level.DifficultyLevel), {.anchor = anchor::kTop, .at = {0, 58}, .size = {620, 0}})
        .SetKey("level_number", levelNumber);
    AddBlocks();
    AddDifficultyBadge(bg, level.DifficultyLevel);

    Rig& chef = AddRig(GetObject(), "tobrin");
    tobrin = chef.GetObject();
    tobrin->SetScale(kChefScale);
    tobrin->SetPosition({-kOffScreen, -440});
    tobrinAnimation = chef.GetAnimator();
    tobrinAnimation->Play("Glad");
    // Whichever clip ends, the wink included, he goes back to Glad, so ShowAndClose need not
    // restore it.
    tobrinAnimation->onFinished.Subscribe(this, [this] { tobrinAnimation->Play("Glad"); });

    shade->SetOpacity(0);
    TweenOpacity(shade, 1, 0.25f);
    PopIn(bg, 0.35f);
    // He stops 230 to the left of the panel's left edge, so his place follows the panel's width
    // and shift.
    TweenPositionX(tobrin, bg->Position().x - width / 2 - kChefDistance, 0.45f, Ease::OutCubic);
    SoundManager::PlaySFXSound(AllAudioType::LevelStarting);
}

void RestaurantGoal::AddBlocks() {
    const LevelResources sprites = LevelResources::Of(level);
    Object& row = ui::Row(bg, ui::kGap, {.at = {0, -16}});
    // The enum value is the index, so a new goal type needs its key at the same place in the
    // array.
    const std::string mainGoalText = Translate(kMainGoalKeys[static_cast<int>(level.MainGoalType)]) + ":";
    AddAmount(AddBlock(row, "MainGoal", sprites.MainGoalSprite, mainGoalText, 60), level.MainGoalValue);

    const bool isTimed = level.DurationRestrictionType == LevelDurationRestrictionType::Timer;
    const std::string durationText = Translate(isTimed ? "goal_seconds" : "goal_customers");
    AddAmount(AddBlock(row, "DurationGoal", sprites.DurationSprite, durationText, 60), level.DurationRestrictionValue);

    if (level.SecondaryGoalType == SecondaryLevelGoalType::None) return;
    // A rule has no amount below it, so its caption gets a height of 160 instead of 60.
    const std::string rule = Translate(GoalInfo::GetKey(level.SecondaryGoalType));
    AddBlock(row, "SecondaryGoal", sprites.SecondaryGoalSprite, rule, 160);
}

Object& RestaurantGoal::AddBlock(Object& row, std::string name, Sprite icon, std::string caption, float captionHeight) {
    Object& block = AddStage(row, level.DifficultyLevel, {.size = kBlockSize});
    block.SetName(std::move(name));
    AddStageLight(block, kIconPlace);
    ui::Icon(block, "ui/glow", {.at = kIconPlace, .size = {260, 216}});
    ui::Icon(block, icon, {.at = kIconPlace, .size = {176, 176}});
    ui::Value(block, "Caption", ui::Sized(ui::kCaption, 36),
              {.anchor = anchor::kTop, .at = {0, -206}, .size = {kBlockSize.x - 20, captionHeight}})
        .SetText(std::move(caption));
    // The count is read before this block joins the list, so the delays are 0.2, 0.32 and 0.44 s
    // and the blocks pop in one after another.
    PopIn(block, 0.35f).SetDelay(0.2f + 0.12f * static_cast<float>(blocks.size()));
    blocks.emplace_back(block);
    return block;
}

Task<> RestaurantGoal::ShowAndClose() {
    co_await Seconds(kWinkDelay);
    tobrinAnimation->Play("Wink");
    co_await Seconds(kTapDelay);
    // Added this late so that earlier taps do not count. It sits on the shade, so a tap need not
    // hit the panel.
    Button& closeButton = shade->Add<Button>();
    closeButton.clicked.Subscribe(this, [this] {
        ui::PlayClick();
        tapped = true;
    });
    Object& hint = ui::Text(shade, "goal_tap_to_start", ui::kCaption, {.at = {bg->Position().x, -390}}).GetObject();
    hint.Add<PingPongScaler>(1.06f);
    const double end = Time::Now() + kReadingSeconds;
    co_await Until([&] { return tapped || Time::Now() >= end; });
    // A second tap during the exit must not click again.
    closeButton.SetInteractable(false);
    hint.Destroy();
    co_await Close();
}

// The blocks shrink for 0.5 s, the shade fades for 0.2 s, and the panel's flight is not awaited.
// The caller therefore resumes after about 0.7 s, with some 0.8 s of the chef's exit still to run.
Task<> RestaurantGoal::Close() {
    for (const Ref<Object>& block : blocks) TweenScale(block, 0, kBlocksShrinkSeconds, Ease::InCubic);
    co_await Seconds(kBlocksShrinkSeconds);
    // The chef is still on his way out as play begins.
    TweenPositionX(tobrin, -kOffScreen, kChefExitSeconds, Ease::OutBack).OnComplete([this] { GetObject().Destroy(); });
    TweenOpacity(shade, 0, kBeforeThePanelGoes);
    co_await Seconds(kBeforeThePanelGoes);
    shade->SetActive(false);
    // Placed under the banner's parent, so that it is not destroyed along with the banner when the
    // chef has gone.
    Shout(*GetObject().Parent(), "goal_go", 150, kGoPlace, 0.5f);
    TweenPositionY(bg, 1000, 0.35f, Ease::InQuad);
    TweenScale(bg, 0, 0.35f, Ease::InQuad);
}

}  // namespace vantorel
