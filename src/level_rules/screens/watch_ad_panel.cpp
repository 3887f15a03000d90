/*
 * Raises a won level's reward in three steps, one for each video watched. A tap locks the button
 * and asks for a video; a cancelled one unlocks it at once, while a watched one pays, marks its
 * step and publishes the new reward. `watchAdCounter` counts the videos watched, which makes it
 * the index of the next step as well.
 */
#include "level_rules/screens/watch_ad_panel.h"

#include <array>
#include <cmath>

#include "core/analytics/analytics.h"
#include "core/motion/scale_effects.h"
#include "core/save/date_time.h"
#include "core/save/gprefs.h"
#include "core/ui/kit.h"
#include "core/vfx/vfx_system.h"
#include "core/wallet/wallet.h"
#include "engine/tasks/waits.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

constexpr std::array kStepTexts{"+20%", "+50%", "×2"};
constexpr int kLastStep = kStepTexts.size();
constexpr float kRestSeconds = 3;

int ShareOf(int coins, float share) {
    // Rounds up, so small rewards gain too: 7 coins at 0.2 come to 1.4 and give 2.
    return static_cast<int>(std::ceil(static_cast<float>(coins) * share));
}

}  // namespace

VideoBonus GetVideoBonus(int coinEarned, int watchAdCounter) {
    // Both shares are of the level's own coins, not of the raised reward, so the second video pays
    // only the difference. For 100 coins the videos pay 20, 30 and 50, and the reward goes to 120,
    // 150 and 200.
    const int fifth = ShareOf(coinEarned, 0.2f);
    const int half = ShareOf(coinEarned, 0.5f);
    if (watchAdCounter == 1) return {fifth, coinEarned + fifth};
    if (watchAdCounter == 2) return {half - fifth, coinEarned + half};
    return {half, 2 * coinEarned};
}

WatchAdPanel& WatchAdPanel::Make(Object& parent, int coinEarned, ui::Place place) {
    // Replaces any size the caller has set; the rest of the place is kept.
    place.size = {1000, 176};
    return ui::Panel(parent, "WatchAdPanel", "ui/inset", place).Add<WatchAdPanel>(coinEarned);
}

void WatchAdPanel::Awake() {
    Object& row = ui::Row(GetObject(), 20, {.anchor = anchor::kLeft, .at = {24, 0}});
    for (const char* text : kStepTexts) {
        Object& step = ui::Panel(row, "Step", "ui/card", {.size = {160, 140}});
        ui::Icon(step, "ui/coin", {.at = {0, 26}, .size = {60, 60}});
        ui::Value(step, "Bonus", ui::Sized(ui::kNumber, 38), {.at = {0, -28}, .size = {140, 52}}).SetText(text);
        step.Add<PingPongScaler>(1.08f);
        steps.emplace_back(step);
    }
    watchAD = ui::IconTextButton(GetObject(), "WatchAd", "ui/video", "level_more_coins", ui::Tint::Purple,
                                 {.anchor = anchor::kRight, .at = {-22, -4}, .size = {410, 120}});
    watchAD->OnTap(this, &WatchAdPanel::ClaimAndWatch);
    ShowSteps();
}

void WatchAdPanel::ShowSteps() {
    // Only the next step pulses. After the last video the counter is 3, which matches no index, so
    // all of them rest.
    for (int i = 0; i < kLastStep; ++i) steps.at(i)->Require<PingPongScaler>().SetEnabled(i == watchAdCounter);
}

void WatchAdPanel::ClaimAndWatch() {
    // Locked before the video is asked for, so that a second tap can't ask for another.
    watchAD->SetInteractable(false);
    // Both callbacks test a Ref, because the panel may be gone by the time the video ends.
    const auto watched = [panel = Ref(this)] {
        if (panel) panel->OnVideoWatched();
    };
    const auto videoCancel = [button = watchAD] {
        if (button) button->SetInteractable(true);
    };
    Global<AdManager>().ShowVideo("watchadsx2new", watched, videoCancel);
}

void WatchAdPanel::OnVideoWatched() {
    // Taken before the counter moves on: the first video marks step 0 but is paid as number 1.
    Object& step = steps.at(watchAdCounter);
    const VideoBonus bonus = GetVideoBonus(coinEarned, ++watchAdCounter);
    Global<Wallet>().AddCoins(bonus.paid);
    if (watchAdCounter == kLastStep) {
        FirebaseManager::SendIfAgreed(AllAnalyticsEvents::DoubleCoinsByWatchAd, {{"Value", bonus.coinsWithBonus}});
        GPrefs::SetString("GoalAd", currentDateTimeString());
    } else {
        // Runs only while steps remain; after the last one the button stays locked.
        After(this, kRestSeconds, [this] { watchAD->SetInteractable(true); });
    }

    ShowSteps();
    step.Require<Image>().SetSprite("ui/card_selected");
    ui::Icon(step, "ui/check_round", {.anchor = anchor::kTopRight, .at = {14, 16}, .size = {60, 60}})
        .GetObject()
        .Add<Tick>();
    Global<VFXSystem>().PlayOneShot("ButtonBoost", step);
    OnBonusPaid.Publish(bonus.coinsWithBonus, step.WorldPosition());
}

}  // namespace vantorel
