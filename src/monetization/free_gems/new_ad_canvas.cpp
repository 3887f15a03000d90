/*
 * Shows the free-gems dialog and runs one round for each video: WatchAd locks the buttons, the
 * video's success credits the gems and counts the video, and GemsAnimation swaps the offer for the
 * reward and flies the gems to the counter. Wallet and count change before the animation, so they
 * do not depend on the dialog staying open. The buttons come back after a cancel or at the end of
 * the animation, but after the last video of a cycle the dialog closes instead.
 */
#include "monetization/free_gems/new_ad_canvas.h"

#include <algorithm>

#include "core/model/price_tables.h"
#include "core/motion/prize_flight.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/wallet/wallet.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/free_gems/new_ad_popup_opener.h"

namespace vantorel {
namespace {

constexpr float kSparkleDelay = 1.5f;
constexpr float kFlightPhaseSeconds = 2.8f;
constexpr int kMostFlyingGems = 10;
constexpr ui::Place kMessage{.anchor = anchor::kBottom, .size = {900, 140}};
constexpr Vec2 kPictureAt{0, 80};

}  // namespace

void NewAdCanvas::Awake() {
    Object& column =
        ui::Column(MakeFrame({.title = "free_gems_title", .size = {1060, 0}, .tint = ui::Tint::Purple}), 16);
    Object& stage = ui::Box(column, "Stage", {.size = {940, 480}});
    AddViews(stage);
    gemCount = ui::Counter(stage, "Gems", "ui/gem", {.anchor = anchor::kTopLeft, .size = {230, 80}}).value;
    gemCount->SetText(std::to_string(Global<Wallet>().TotalGems()));

    cycle = ui::Row(column, 14);
    for (int i = 0; i < NewAdPopupOpener::kVideosPerCycle; ++i) ui::Icon(cycle, "ui/video", {.size = {72, 72}});
    // Videos watched earlier in the cycle are ticked as soon as the dialog opens, since their
    // count is stored.
    ShowCycle();
    btnMoreAd = ui::IconTextButton(column, "Watch", "ui/video", "watch_video", ui::Tint::Green, {.size = {440, 132}})
                    .OnTap(this, &NewAdCanvas::WatchAd);
    Frame().FitHeightTo(column);
    AfterRealSeconds(this, kSparkleDelay,
                     [this] { SoundManager::PlaySFXCustomSound(this, AllAudioType::ShineEffect, false); });
}

void NewAdCanvas::OnDestroy() {
    // Stops the sparkle that Awake schedules with this dialog as its owner.
    SoundManager::StopSFXCustomSound(this);
}

void NewAdCanvas::AddViews(Object& stage) {
    const int reward = PriceTables::Current().newAdReward;
    ui::Rays(stage, {.at = kPictureAt, .size = {520, 520}});

    watchAdPanel = ui::Fill(stage, "Offer");
    ui::Icon(watchAdPanel, "bank/television", {.at = kPictureAt, .size = {420, 330}});
    ui::Value(watchAdPanel, "Message", ui::Sized(ui::kHeading, 46), kMessage).SetKey("free_gems_offer", reward);

    rewardPanel = ui::Fill(stage, "Reward");
    gem = ui::Icon(rewardPanel, "bank/big_gem", {.at = kPictureAt, .size = {280, 280}}).GetObject();
    ui::Value(gem, "Count", ui::kBanner, {.at = {170, -80}, .size = {240, 0}}).SetText(fmt::format("x{}", reward));
    thanks = ui::Text(rewardPanel, "free_gems_thanks", ui::Sized(ui::kHeading, 46), kMessage);
    // Both panels fill the same stage, so only one may be active; GemsAnimation makes the switch.
    rewardPanel->SetActive(false);
}

void NewAdCanvas::ShowCycle() {
    // The minimum keeps the index inside the row should the stored count be larger. Marks are set
    // but not cleared, which is enough because the dialog closes after the last video of a cycle.
    for (int i = 0; i < std::min(NewAdPopupOpener::VideosWatched(), cycle->ChildCount()); ++i) {
        cycle->Child(i).Require<Image>().SetSprite("ui/check_round");
    }
}

void NewAdCanvas::WatchAd() {
    // First, because a cancel can come before ShowVideo returns.
    SetButtonsInteractable(false);
    // It holds a Ref, not a bare pointer, because the callback can outlive the dialog. The gems
    // are then still credited and the video counted; only the animation is dropped.
    const auto videoCallback = [canvas = Ref(this)] {
        // Read before AddGems, since the counter has to climb from the old total.
        const int gems = Global<Wallet>().TotalGems();
        const int reward = PriceTables::Current().newAdReward;
        Global<Wallet>().AddGems(reward);
        NewAdPopupOpener::CountVideo();
        if (canvas) canvas->GemsAnimation(gems, reward);
    };
    const auto videoCancel = [canvas = Ref(this)] {
        if (canvas) canvas->SetButtonsInteractable(true);
    };
    Global<AdManager>().ShowVideo("GiftVideo", videoCallback, videoCancel);
}

Task<> NewAdCanvas::GemsAnimation(int gemsBefore, int reward) {
    watchAdPanel->SetActive(false);
    rewardPanel->SetActive(true);
    // CountVideo has already run, so the fifth video reads 5 here and counts as the last.
    const bool isLast = NewAdPopupOpener::VideosWatched() >= NewAdPopupOpener::kVideosPerCycle;
    if (isLast) thanks->SetKey("free_gems_last");
    ShowCycle();
    PunchScale(gem, {0.3f, 0.3f}, 0.6f, 6).SetUnscaled();
    SoundManager::PlaySFXSound(AllAudioType::QuestSound);

    const int flying = std::min(reward, kMostFlyingGems);
    const auto count = [label = gemCount, gemsBefore, reward, flying](int arrived) {
        if (!label) return;
        // Multiplying before dividing makes the last step exact. From 100 gems with a reward of 25
        // and 10 sprites, the third arrival shows 100 + 75 / 10 = 107 and the tenth 125.
        label->SetText(std::to_string(gemsBefore + reward * arrived / flying));
    };
    PrizeFlight gems = PrizeFlight::OnScreen("ui/gem", flying, gem, {-6, -4}, 2);
    gems.to = gemCount->GetObject();
    gems.arrived = count;
    FlyPrizes(gems);
    co_await RealSeconds(kFlightPhaseSeconds);

    SoundManager::PlaySFXSound(AllAudioType::GemsCollect);
    if (isLast) co_return CloseButtonClick();
    SetButtonsInteractable(true);
}

void NewAdCanvas::SetButtonsInteractable(bool interactable) {
    btnMoreAd->SetInteractable(interactable);
    Frame().close->SetInteractable(interactable);
}

}  // namespace vantorel
