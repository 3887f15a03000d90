/*
 * Shows the player's lives and runs the refill, the video and the share; the pack has a card of
 * its own. Awake builds the parts, and ShowLives brings the buttons, the hearts and the count into
 * line with the current state. It runs on enabling, on a change of the lives and on the global
 * timer. Two flags steer it: `holdsLives` freezes the hearts and `awaitsVideo` locks the video
 * button. A refill is paid for and credited before its animation starts.
 */
#include "monetization/lives/heart_panel.h"

#include "core/analytics/analytics.h"
#include "core/events/core_events.h"
#include "core/events/in_app_events.h"
#include "core/motion/prize_flight.h"
#include "core/popups/open_popup.h"
#include "core/sound/sound_manager.h"
#include "core/tuning.h"
#include "core/ui/kit.h"
#include "core/ui/wallet_counters.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "engine/input/collider.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/lives/buy_hearts_popup_opener.h"
#include "monetization/lives/lives_offers.h"
#include "monetization/lives/lives_pack_card.h"

namespace vantorel {
namespace {

constexpr Vec2 kPanelSize{1640, 920};
constexpr Vec2 kWaySize{980, 188};
constexpr ui::Place kWayButton{.anchor = anchor::kRight, .at = {-28, 0}, .size = {330, 120}};
constexpr int kFlyingGems = 7;
constexpr float kSecondsAfterHearts = 2;

/// A card with a picture and a line; the caller adds its button.
Object& AddWay(Object& column, Sprite picture, std::string_view key) {
    Object& card = ui::Panel(column, "Way", "ui/card", {.size = kWaySize});
    ui::Icon(card, picture, {.anchor = anchor::kLeft, .at = {24, 6}, .size = {190, 150}});
    ui::Text(card, key, ui::Aligned(ui::Sized(ui::kHeading, 42), TextAlign::Left),
             {.at = {-70, 6}, .size = {376, 140}});
    return card;
}

}  // namespace

void BuyHeartsPopupOpener::OpenPopup(PopupOpenMode openMode) {
    vantorel::OpenPopup<HeartPanel>(openMode);
}

void HeartPanel::Awake() {
    Object& body = MakeFrame({.title = "lives_title", .size = kPanelSize, .tint = ui::Tint::Red});
    AddHeader(body);
    AddLivesPackCard(body, {.anchor = anchor::kBottomLeft, .size = {540, 596}});
    AddWays(body);
    // Fills the panel's own object and not just the body. While it is active its collider takes
    // the taps, so that no second refill starts during the animation.
    imgBlocker = ui::Fill(GetObject(), "Blocker");
    imgBlocker->Add<Collider>();
    imgBlocker->SetActive(false);
    FirebaseManager::SendIfAgreed(AllAnalyticsEvents::NoMoreLivesShows);
}

void HeartPanel::AddHeader(Object& body) {
    Object& header = ui::Box(body, "Header", {.anchor = anchor::kTop, .size = {kPanelSize.x - 96, 150}});
    gemIcon = ui::GemsIndicator(header, {.anchor = anchor::kLeft}).icon.GetObject();
    hearts = ui::Row(header, 10);
    // Made empty; ShowLives swaps the sprites by index and requires an Image on each child, so the
    // row must hold nothing but these icons.
    for (int i = 0; i < Tuning::MaxHearts; ++i) ui::Icon(hearts, "ui/heart_empty", {.size = {128, 128}});
    Object& pill = ui::Panel(header, "Count", "ui/pill", {.anchor = anchor::kRight, .size = {360, 76}});
    heartCountTxt = ui::Value(pill, "Value", ui::kNumber, {.at = {0, 2}, .size = {320, 0}});
}

void HeartPanel::AddWays(Object& body) {
    Object& column = ui::Column(body, 16, {.anchor = anchor::kBottomRight});
    btnBuy = ui::PriceButton(AddWay(column, "bank/refill", "lives_refill"), "Refill", "ui/gem",
                             Tuning::HeartRefillPrice, kWayButton);
    btnBuy->OnTap(this, &HeartPanel::BuyHeart);
    watchAdButton = ui::IconTextButton(AddWay(column, "bank/one_life", "lives_video"), "Video", "ui/video",
                                       "watch_video", ui::Tint::Purple, kWayButton);
    watchAdButton->OnTap(this, &HeartPanel::WatchVideoForHeart);
    ui::TextButton(AddWay(column, "bank/share", "lives_share"), "Share", "share_sheet_confirm", ui::Tint::Blue,
                   kWayButton)
        .OnTap(this, [this] { Share(); });
}

void HeartPanel::OnEnable() {
    ShowLives();
    GetEvent<HeartsUpdatedEvent>().Subscribe(WhileEnabled(), [this] { ShowLives(); });
    // Unlimited lives end with no event of their own.
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { ShowLives(); });
}

void HeartPanel::ShowLives() {
    const Lives& lives = Global<Lives>();
    const bool full = lives.Count() >= Tuning::MaxHearts;
    btnBuy->SetInteractable(!full);
    watchAdButton->SetInteractable(!awaitsVideo && VideoForHeart::IsAllowed());
    // The buttons are set before this return, so they follow the true count at once even while the
    // hearts are held back.
    if (holdsLives) return;

    const Sprite life = lives.HasUnlimitedLives() ? Sprite("ui/heart_infinite") : Sprite("ui/heart");
    for (int i = 0; i < hearts->ChildCount(); ++i) {
        Image& heart = hearts->Child(i).Require<Image>();
        const Sprite sprite = i < lives.Count() ? life : Sprite("ui/heart_empty");
        // ShowLives runs on each timer event, so without this test the hearts would pulse over and
        // over. When the count goes from 2 to 4, only the hearts with index 2 and 3 change.
        if (heart.GetSprite() == sprite) continue;
        heart.SetSprite(sprite);
        PunchScale(heart.GetObject(), {0.4f, 0.4f}, 0.5f, 6).SetUnscaled();
    }
    if (full) {
        heartCountTxt->SetText(std::to_string(lives.Count()));
    } else {
        heartCountTxt->SetKey("LiveLeft", lives.Count());
    }
}

void HeartPanel::BuyHeart() {
    Wallet& wallet = Global<Wallet>();
    // Gems equal to the price are enough and leave 0; with fewer, the shop opens and nothing is
    // charged.
    if (wallet.TotalGems() < Tuning::HeartRefillPrice) return GetEvent<OpenInAppPanelEvent>().InvokeForGlobal({});
    FirebaseManager::SendIfAgreed(AllAnalyticsEvents::RefillLives);
    // Set before the refill, whose update event would otherwise fill the hearts before the gems
    // have flown.
    holdsLives = true;
    wallet.AddGems(-Tuning::HeartRefillPrice);
    RefillLives();
    RefillAnimation();
}

Task<> HeartPanel::RefillAnimation() {
    imgBlocker->SetActive(true);
    SoundManager::PlaySFXSound(AllAudioType::BankNormal);
    PrizeFlight gems = PrizeFlight::OnScreen("ui/gem", kFlyingGems, gemIcon, {3, 5}, -4);
    gems.to = btnBuy->GetObject();
    FlyPrizes(gems);
    co_await RealSeconds(kPrizeFlightSeconds);

    ShakeScale(btnBuy->GetObject(), 1, 0.3f).SetUnscaled();
    SoundManager::PlaySFXSound(AllAudioType::QuestSound);
    // Cleared before ShowLives, which would otherwise return before it reaches the hearts.
    holdsLives = false;
    ShowLives();
    PrizeFlight lives = PrizeFlight::OnScreen("ui/heart", Tuning::MaxHearts, btnBuy->GetObject(), {-10, -8}, -2);
    lives.to = hearts;
    FlyPrizes(lives);
    co_await RealSeconds(kSecondsAfterHearts);
    imgBlocker->SetActive(false);
}

void HeartPanel::WatchVideoForHeart() {
    awaitsVideo = true;
    ShowLives();
    // Holds a Ref and not `this`, because the panel may be gone before the video ends. The life
    // itself comes from `watched`, which needs no panel for it.
    const auto ended = [panel = Ref(this)] {
        if (!panel) return;
        panel->awaitsVideo = false;
        panel->ShowLives();
    };
    const auto watched = [ended] {
        // Comes before `ended`, so that ShowLives there already counts the new life and the used
        // video.
        VideoForHeart::Grant();
        SoundManager::PlaySFXSound(AllAudioType::QuestSound);
        ended();
    };
    Global<AdManager>().ShowVideo("lifefor1ad", watched, ended);
}

Task<> HeartPanel::Share() {
    // No member is used after the wait, so it does not matter if the panel has gone by then. An
    // open panel redraws its hearts through the refill's update event.
    const bool rewarded = co_await ShareOnFacebook();
    if (rewarded) SoundManager::PlaySFXSound(AllAudioType::QuestSound);
}

}  // namespace vantorel
