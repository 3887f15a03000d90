/*
 * Builds the HUD shown during play and keeps it in step with the level. Awake makes the rules,
 * goal bar, combo bar, wallet and buttons, sets up the slide-in that AppearAnimation plays, and
 * blocks input until cooking starts. After that, callers push in the time and the alert through
 * public setters, while goal progress and activated boosters arrive by subscription. The red
 * alert's active flag doubles as the alert state, which decides whether a changed time also ticks.
 */
#include "level_rules/hud/restaurant_interior_ui.h"

#include "core/events/in_app_events.h"
#include "core/model/boosters_model.h"
#include "core/model/level_resources.h"
#include "core/motion/custom_animator.h"
#include "core/motion/pops.h"
#include "core/motion/scale_effects.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/ui/wallet_counters.h"
#include "core/vfx/vfx_system.h"
#include "engine/input/collider.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level_rules/boosters/active_boost_visualizator.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/boosters/ingame_boost_button.h"
#include "level_rules/combos/combo_ui_manager.h"
#include "level_rules/goals/main_goal.h"
#include "level_rules/hud/earning_animations.h"
#include "level_rules/hud/shout.h"
#include "level_rules/screens/restaurant_pause.h"

namespace vantorel {
namespace {

constexpr float kTopMargin = 14;
// The wallet's place is worked out from this and the margin: -14 - 104 = -118, just below the
// rules. The goal's medal and the cheer depend on it too.
constexpr float kBarHeight = 104;
constexpr float kFillSeconds = 0.6f;
constexpr float kFadeSeconds = 0.25f;
// A full pulse of the alert, out and back: its tween takes half of this, 0.5 s, each way, and the
// timer's scaler is given the same half.
constexpr float kAlertPulseSeconds = 1;
constexpr float kWalletHeight = 56;
constexpr Vec2 kButtonSize{92, 100};
constexpr float kButtonGap = 14;

TweenComponent SlideIn(Object& object, AnimationLocation from, float delay) {
    return {.rectTransform = object,
            .animationType = AnimationType::Position,
            .showingLocaion = from,
            .easeType = Ease::OutCubic,
            .animationTime = 0.5f,
            .delayTime = delay};
}

}  // namespace

void RestaurantInteriorUI::Awake() {
    AddRedAlert();
    Object& rules = AddRules();
    Object& goal = AddGoalBar();
    comboBar = ui::Box(GetObject(), "ComboBar",
                       {.anchor = anchor::kTopRight, .at = {-160, -kTopMargin}, .size = {430, kBarHeight}});
    const MainLevelGoalType goalType = level.Data().MainGoalType;
    // Coins and combos are treated alike: the combo manager gets the goal's icon, and for other
    // goals an empty reference. AddGoalBar must have run by now, as it sets mainGoal.
    const bool countsCoins = goalType == MainLevelGoalType::Coins || goalType == MainLevelGoalType::Combos;
    comboBar->Add<ComboUiManager>(level, countsCoins ? mainGoal : Ref<Object>());
    Object& wallet = AddWallet();
    Object& buttons = AddButtons();
    // The delays stagger slides of 0.5 s, so the last one, the wallet's, ends at 0.24 + 0.5 = 0.74
    // s.
    const std::vector<TweenComponent> entrances{
        SlideIn(rules, AnimationLocation::Top, 0), SlideIn(goal, AnimationLocation::Top, 0.08f),
        SlideIn(comboBar, AnimationLocation::Top, 0.16f), SlideIn(buttons, AnimationLocation::Right, 0.16f),
        SlideIn(wallet, AnimationLocation::Left, 0.24f)};
    GetObject().Add<CustomAnimator>(entrances, false);

    auto& input = GetObject().Add<InputGroup>();
    input.interactable = false;
    GetEvent<RestaurantCookingStartedEvent>().Subscribe(&input, [&input] { input.interactable = true; });
    GetEvent<BoostActivationGameEvent>().Subscribe(this, &RestaurantInteriorUI::OnBoostActivated);
}

void RestaurantInteriorUI::AddRedAlert() {
    redAlert = ui::Fill(GetObject(), "RedAlert");
    // Starts hidden, and SetAlertTimerActive compares against this flag to tell whether the alert
    // is already on.
    redAlert->SetActive(false);
    redAlert->Add<Image>("ui/red_alert");
    TweenOpacity(redAlert, 0.25f, kAlertPulseSeconds / 2, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

Object& RestaurantInteriorUI::AddRules() {
    const LevelResources sprites = LevelResources::Of(level.Data());
    Object& rules =
        ui::Box(GetObject(), "Rules", {.anchor = anchor::kTopLeft, .at = {20, -kTopMargin}, .size = {640, kBarHeight}});
    closedTab = ui::Panel(rules, "ClosedTab", "ui/closed_sign", {});
    // The sign's top edge is pinned 26 above the bottom of the rules, so it hangs down from there
    // whatever its height.
    closedTab->AnchorTo(anchor::kBottomLeft, {165, 26});
    closedTab->SetPivot(anchor::kTop);
    // It hangs below the rules, where the wallet stands.
    closedTab->SetSorting(layer::kTopPanelSigns);
    // This class only hides the sign, here and when AdditionalCustomers is activated. Showing it
    // is up to the users of the public field.
    closedTab->SetActive(false);
    closedTab->Add<Tick>(Ease::OutBounce);
    ui::Text(closedTab, "hud_closed", ui::Sized(ui::kTitle, 32), {.at = {0, -12}, .size = {170, 46}});

    const ui::CounterParts duration =
        ui::Counter(rules, "Duration", sprites.DurationSprite, {.anchor = anchor::kLeft, .size = {276, 96}});
    gameTimer = duration.root;
    // Off until SetAlertTimerActive enables it together with the red alert.
    gameTimer->Add<PingPongScaler>(1.12f, kAlertPulseSeconds / 2).SetEnabled(false);
    timeLeft = duration.value;

    // Where the next item starts: the counter's 276 plus a gap of 12. A medal of 100 plus a gap of
    // 4 moves the boosts on to 392; without one they stand at 288.
    Vec2 next{288, 0};
    if (!sprites.SecondaryGoalSprite.empty()) {
        // Stays empty on a level without a secondary goal sprite, which is why OnBoostActivated
        // tests it.
        secondaryGoalHolder =
            ui::Panel(rules, "SecondaryGoal", "ui/medal", {.anchor = anchor::kLeft, .at = next, .size = {100, 100}});
        ui::Icon(secondaryGoalHolder, sprites.SecondaryGoalSprite, {.at = {2, 3}, .size = {72, 72}});
        next.x += 104;
    }
    ui::Box(rules, "ActiveBoosts", {.anchor = anchor::kLeft, .at = next}).Add<ActiveBoostVisualizator>(level);
    return rules;
}

Object& RestaurantInteriorUI::AddGoalBar() {
    Object& goal =
        ui::Box(GetObject(), "Goal", {.anchor = anchor::kTop, .at = {20, -kTopMargin}, .size = {590, kBarHeight}});
    // The bar's 520 and the medal's 104 share a width of 590, so the medal overlaps the bar's left
    // end by 34.
    goalFillBar = ui::ProgressBar(goal, "GoalFillBar", ui::Tint::Gold, {.anchor = anchor::kRight, .size = {520, 72}});
    totalGoalText = ui::Value(goalFillBar->GetObject(), "Count", ui::Sized(ui::kTitle, 46), {.size = {400, 68}});
    Object& medal = ui::Box(goal, "MainGoal", {.anchor = anchor::kLeft, .size = {kBarHeight, kBarHeight}});
    mainGoal = ui::Icon(medal, LevelResources::Of(level.Data()).MainGoalSprite, {.size = medal.Size()}).GetObject();
    // Kept so that PlayGoalVFX can replay the same effect at each landing.
    hitEffect = Global<VFXSystem>().GetEffect("GoalHit", &medal);
    return goal;
}

// Under the rules, above the first customer's head.
Object& RestaurantInteriorUI::AddWallet() {
    Object& row = ui::Row(GetObject(), 10, {.anchor = anchor::kTopLeft, .at = {20, -kTopMargin - kBarHeight}});
    row.SetName("Wallet");
    const ui::CounterParts coins = ui::CoinsIndicator(row, {.size = {250, kWalletHeight}});
    coinPosition = coins.icon.GetObject();
    ui::StarsIndicator(row, {.size = {190, kWalletHeight}});
    return row;
}

// The strip right of the last order bubble is the only one that no kitchen uses.
Object& RestaurantInteriorUI::AddButtons() {
    Object& column = ui::Column(GetObject(), kButtonGap, {.anchor = anchor::kTopRight, .at = {-8, -kTopMargin}});
    column.SetName("Buttons");
    ui::SquareButton(column, "Pause", "ui/pause", ui::Tint::Blue, {.size = kButtonSize})
        .OnTap(this, &RestaurantInteriorUI::ClickOnSettings);
    ui::Spends(ui::SquareButton(column, "Shop", "ui/cart", ui::Tint::Gold, {.size = kButtonSize}))
        .OnTap(this, &RestaurantInteriorUI::ShowInAppCanvas);
    muteButton = ui::SquareButton(column, "Mute", "ui/sound", ui::Tint::Blue, {.size = kButtonSize});
    // SoundManager holds the state and is asked at the tap, so a change made elsewhere is toggled
    // correctly too.
    muteButton->OnTap(this, [this] { SetMuted(!SoundManager::GameMuted()); });
    ShowMuted(SoundManager::GameMuted());
    for (BoostType type : BoostTypeHelper::inLevelBoosts) {
        // Unlocks are checked once, as the HUD is built; a booster unlocked later gets no button
        // from here.
        if (Global<BoostersModel>().IsUnlocked(type)) IngameBoostButton::Make(column, type);
    }
    return column;
}

void RestaurantInteriorUI::ClickOnSettings() {
    RestaurantPause::Open();
}

void RestaurantInteriorUI::ShowInAppCanvas() {
    // The pause comes before the shop is asked to open, so that play does not run on behind it.
    IMainRestaurant::instance()->SetPauseState(RestaurantPausable::All);
    GetEvent<OpenInAppPanelEvent>().InvokeForGlobal({.closeCallback = [] {
        // The level is looked up again because it may be gone by the time the shop closes.
        // Capturing it, or this, could leave a dangling reference.
        if (const Ref<IMainRestaurant> level = IMainRestaurant::instance())
            level->SetPauseState(RestaurantPausable::None);
    }});
}

void RestaurantInteriorUI::SetMuted(bool muted) {
    SoundManager::SetGameMuted(muted);
    ShowMuted(muted);
}

void RestaurantInteriorUI::ShowMuted(bool muted) {
    muteButton->Picture().SetSprite(muted ? "ui/sound_off" : "ui/sound");
}

Task<> RestaurantInteriorUI::AppearAnimation() {
    return GetObject().Require<CustomAnimator>().AnimateWithSequenceAsync();
}

void RestaurantInteriorUI::SetShown(bool shown) {
    // Stops a fade still under way, so that a quick hide and show do not pull the opacity both
    // ways.
    KillTweens(GetObject());
    TweenOpacity(GetObject(), shown ? 1 : 0, kFadeSeconds);
}

void RestaurantInteriorUI::SetGoalProgressProvider(const IGoalProgressProvider& provider) {
    // Read once and captured below, so a target that changed later would not be shown.
    const int target = provider.GoalTargetValue();
    provider.CurrentMainGoal().Subscribe(this, [this, target](int value) { UpdateMainGoal(value, target); });
}

// The text jumps to the new count at once, while the bar takes 0.6 s. Killing the running tween
// lets earnings that land in quick succession redirect the bar without two tweens competing.
void RestaurantInteriorUI::UpdateMainGoal(int currentValue, int maxValue) {
    totalGoalText->SetText(fmt::format("{}/{}", currentValue, maxValue));
    KillTweens(goalFillBar);
    goalFillBar->TweenShare(GoalShare(currentValue, maxValue), kFillSeconds);
}

void RestaurantInteriorUI::SetDuration(const std::string& duration) {
    // Calls with an unchanged text end here, so during the alert the tick sounds once per change
    // and not once per call.
    if (timeLeft->Text() == duration) return;
    timeLeft->SetText(duration);
    if (redAlert->IsActiveSelf()) SoundManager::PlaySFXSound("TimerTick");
}

void RestaurantInteriorUI::SetAlertTimerActive(bool isActive) {
    if (redAlert->IsActiveSelf() == isActive) return;
    redAlert->SetActive(isActive);
    gameTimer->Require<PingPongScaler>().SetEnabled(isActive);
    timeLeft->SetColor(isActive ? ui::kRed : ui::kInk);
}

void RestaurantInteriorUI::PlayGoalVFX() {
    hitEffect->Play(false, {}, 0);
    PulseHit(mainGoal);
}

// Call it once per level: the green tint and the check mark stay, and a second call would add
// another check mark.
void RestaurantInteriorUI::CelebrateGoal() {
    Object& bar = goalFillBar->GetObject();
    goalFillBar->SetTint(ui::Tint::Green);
    PunchScale(bar, {0.08f, 0.25f}, 0.7f, 6);
    ui::Icon(bar, "ui/check_round", {.anchor = anchor::kRight, .at = {22, 0}, .size = {88, 88}})
        .GetObject()
        .Add<Tick>();
    Global<VFXSystem>().PlayOneShot("TopPanelGoalAchieved", bar);
    // An unsized stand at -104 - 70 = -174, which is 56 below the bar's bottom edge at -118. The
    // effect and the shout share it.
    Object& stand = ui::Box(GetObject(), "Cheer", {.anchor = anchor::kTop, .at = {0, -kBarHeight - 70}});
    Global<VFXSystem>().PlayOneShot("Celebration", stand);
    Shout(stand, "hud_goal_reached", 72, {0, 0}, 1.5f);
}

// A booster that continues the level flies to the rule that it has eased.
void RestaurantInteriorUI::OnBoostActivated(BoostType type) {
    // More customers may come in again, so the closed sign no longer holds.
    if (type == BoostType::AdditionalCustomers) closedTab->SetActive(false);
    // One counter shows the level's limit, be it seconds or customers, so both boosters fly to it.
    if (type == BoostType::AdditionalTime || type == BoostType::AdditionalCustomers) {
        SpendBoostOn(gameTimer, type);
    } else if (type == BoostType::SecondChance && secondaryGoalHolder) {
        SpendBoostOn(secondaryGoalHolder, type);
    }
}

}  // namespace vantorel
