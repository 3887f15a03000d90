/*
 * Draws the combo bar from the signals of the level's ComboManager and leaves the chain's rules to
 * it. Awake builds the slots and the dial, then subscribes. Level changes light the steps and
 * store the payout, timer updates drain the ring, and the chain's end clears the bar and may send
 * off a coin tip.
 */
#include "level_rules/combos/combo_ui_manager.h"

#include "core/motion/pops.h"
#include "core/motion/scale_effects.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/vfx/vfx_system.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/combos/combo_text_animation.h"
#include "level_rules/hud/earning_animations.h"
#include "level_rules/rules/level_rules.h"

namespace vantorel {
namespace {

constexpr Vec2 kTrackSize{370, 72};
constexpr float kFirstStepX = 48;
constexpr float kStepPitch = 58;
constexpr float kTipFlightSeconds = 0.5f;
/// Of the steps that pay nothing.
constexpr Color kWarmUpColor = Color::Hex(0x6fd0ff);

}  // namespace

// The parts are built first because the handlers, ShowSteps and the easy-combo effect use the
// references that AddSteps and AddDial fill.
void ComboUiManager::Awake() {
    AddSteps();
    AddDial();
    ComboManager& chain = RulesOf(level).Combo();
    chain.OnComboExpireTimerUpdate.Subscribe(this, &ComboUiManager::OnComboExpireTimerUpdate);
    chain.OnComboLevelChanged.Subscribe(this, &ComboUiManager::OnComboLevelChanged);
    chain.OnComboTimeExpire.Subscribe(this, &ComboUiManager::OnComboTimeExpire);
    GetEvent<SpecialFeatureChangedEvent>().Subscribe(this, &ComboUiManager::StartEasyComboVFXIfActive);
    StartEasyComboVFXIfActive();
    ShowSteps(0);
}

void ComboUiManager::AddSteps() {
    track = ui::Panel(GetObject(), "Steps", "ui/bar_track", {.anchor = anchor::kRight, .size = kTrackSize});
    const auto& payouts = Global<ComboSettings>().comboStepPayouts;
    for (int i = 0; i < kMaxComboLevel; ++i) {
        const ui::Place place{.anchor = anchor::kLeft, .at = {kFirstStepX + kStepPitch * static_cast<float>(i), 0}};
        ui::Icon(track, "ui/combo_slot", place);
        Image& step = ui::Icon(track, "ui/combo_step", place);
        // Entry i belongs to step i + 1. The payout table must hold at least kMaxComboLevel
        // entries, or at throws.
        step.SetColor(payouts.at(i) != 0 ? ComboLevelColor(i + 1) : kWarmUpColor);
        step.GetObject().SetActive(false);
        step.GetObject().Add<Tick>();
        comboProgressElements.emplace_back(step.GetObject());
    }
}

void ComboUiManager::AddDial() {
    Object& dial = ui::Icon(GetObject(), "ui/combo_dial", {.anchor = anchor::kLeft}).GetObject();
    comboTimer = ui::Icon(dial, "ui/combo_ring");
    comboTimer->SetFill(FillMode::Anticlockwise, 0);
    bolt = ui::Icon(dial, "ui/combo_bolt").GetObject();
    stepText = ui::Value(dial, "Step", ui::Sized(ui::kTitle, 46), {.size = {70, 70}});
}

void ComboUiManager::OnComboExpireTimerUpdate(float newTime) {
    // Asked for on each update because the easier-combo feature can lengthen it. With 3 of 4
    // seconds left the ring is three quarters full.
    const float expireTime = RulesOf(level).Combo().ComboExpireTime();
    comboTimer->SetFillAmount(expireTime > 0 ? newTime / expireTime : 0);
}

void ComboUiManager::OnComboLevelChanged(int currentLevel) {
    payout = RulesOf(level).Combo().ComboLevelPayout();
    ShowSteps(currentLevel);
    // Pulses the dial, since ShowSteps has just hidden the bolt for a step above 0.
    PulseHit(*bolt->Parent());
    // At the top step the chain ends within the same ConfirmComboLevelIncrease call, and the steps
    // go dark again; the effect and the bounce mark the moment.
    if (currentLevel < kMaxComboLevel) return;
    Global<VFXSystem>().PlayOneShot("X5Combo", track);
    Bounce(track, {0.1f, 0.3f}, 0.5f, 6);
}

void ComboUiManager::OnComboTimeExpire() {
    ShowSteps(0);
    // Taken and zeroed in one go, so an end without a new step shows no tip. The state check
    // matches the one ComboManager makes before it pays.
    const int paid = std::exchange(payout, 0);
    if (paid != 0 && level.State() == GameplayState::BaseGameplay) AnimateComboTip(paid);
}

void ComboUiManager::ShowSteps(int count) {
    for (int i = 0; i < kMaxComboLevel; ++i) comboProgressElements.at(i)->SetActive(i < count);
    bolt->SetActive(count == 0);
    stepText->SetText(count > 0 ? std::to_string(count) : "");
}

void ComboUiManager::AnimateComboTip(int extraCoinsAmount) {
    SoundManager::PlaySFXSound("CoinCollect");
    Object& tip = track->AddChild("ComboTip");
    tip.SetSorting(layer::kCoinLayer);
    AddCoinAmount(tip, 60).SetText(fmt::format("+{}", extraCoinsAmount));
    tip.SetScale(0);
    Sequence show(tip);
    show.Append(TweenScale(tip, 1, 0.3f, Ease::OutBack)).Join(TweenPositionY(tip, -76, 0.3f)).AppendInterval(0.4f);
    // The tip grows and rises for 0.3 seconds, rests 0.4, then flies or fades for 0.5. The icon's
    // position is read now, as the sequence is built, not when the flight starts.
    if (coinPosition) {
        show.Append(TweenWorldPosition(tip, coinPosition->WorldPosition(), kTipFlightSeconds, Ease::InCubic))
            .Join(TweenScale(tip, 0.5f, kTipFlightSeconds, Ease::InCubic))
            .AppendCallback([this] { PulseHit(coinPosition); });
    } else {
        show.Append(TweenOpacity(tip, 0, kTipFlightSeconds));
    }
    show.OnComplete([&tip] { tip.Destroy(); });
}

void ComboUiManager::StartEasyComboVFXIfActive() {
    // The event may come repeatedly; the held effect keeps a second one from being added.
    if (easyComboVFX || !HasFlag(level.SpecialFeature(), SpecialGameplayFeature::EasierCombo)) return;
    easyComboVFX = Global<VFXSystem>().GetEffect("EasyComboBar", track.Get());
    easyComboVFX->Play();
}

}  // namespace vantorel
