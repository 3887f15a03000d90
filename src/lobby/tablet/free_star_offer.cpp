/*
 * Offers a star for watching a video, then counts down until the next offer. The time of the last
 * video is kept in GPrefs, and everything shown is derived from it, so the countdown survives a
 * restart. Refresh runs when the component is enabled, on each global timer event and after a
 * reward.
 */
#include "lobby/tablet/free_star_offer.h"

#include "core/analytics/analytics.h"
#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/motion/prize_flight.h"
#include "core/save/gprefs.h"
#include "core/ui/kit.h"
#include "core/wallet/wallet.h"
#include "lobby/top_menu/top_menu.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

/// When the last video was watched.
constexpr char kWatchedKey[] = "ToDoWatchAd";
constexpr Vec2 kShortSize{380, FreeStarOffer::kSize.y};
constexpr int kLastEarlyRoom = 5;

// Zero or less means that the offer is open, which includes the case where no video is on record.
// With an interval of 4 hours and a video at 10:00, the result at 11:30 is 2.5 hours.
TimeSpan TimeLeft() {
    const auto watched = GPrefs::FindDateTime(kWatchedKey);
    if (!watched) return {};
    const float hours = FloatCell(Global<AppModel>().GeneralCsv.GeneralData.Data, "StarAdIntervalTime");
    return *watched + FromHours(hours) - Now();
}

std::string CountdownText(TimeSpan span) {
    // Fractions of a second are dropped first: 9005.7 seconds become 9005, shown as 2h 30m 5s.
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(span));
    return fmt::format("{}h {}m {}s", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

// Looks at the digit after the first character. "R6" gives true because 6 > 5, "R5_A1" gives
// false, and a prefix of one character or without a digit there gives false.
bool HasLateRoomLayout(std::string_view roomPrefix) {
    return roomPrefix.size() > 1 && roomPrefix[1] >= '0' && roomPrefix[1] <= '9' &&
           roomPrefix[1] - '0' > kLastEarlyRoom;
}

void FreeStarOffer::Awake() {
    card = ui::Panel(GetObject(), "Offer", "ui/inset",
                     {.anchor = anchor::kRight, .size = withDescription ? kSize : kShortSize});
    thumbnail =
        ui::Icon(card, "lobby/video_star", {.anchor = anchor::kLeft, .at = {12, 0}, .size = {108, 108}}).GetObject();
    // Without a description this label is never made, so Refresh must test it before use.
    if (withDescription) {
        txtWatchAdMessage = ui::Value(card, "Message", ui::Sized(ui::kBody, 30),
                                      {.anchor = anchor::kLeft, .at = {124, 0}, .size = {230, 110}});
    }
    watchAdButton = ui::TextButton(card, "Watch", "", ui::Tint::Purple,
                                   {.anchor = anchor::kRight, .at = {-12, -3}, .size = {250, 100}});
    watchAdButton->OnTap(this, &FreeStarOffer::WatchAd);
}

void FreeStarOffer::OnEnable() {
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(WhileEnabled(), [this] { Refresh(); });
    Refresh();
}

void FreeStarOffer::Refresh() {
    const TimeSpan left = TimeLeft();
    const bool isAvailable = left <= TimeSpan::zero();
    // During the countdown the card is shown regardless of videos. Once the time is up, it appears
    // only if a rewarded video is ready.
    card->SetActive(!isAvailable || Global<AdManager>().IsRewardedAdsReady());
    if (txtWatchAdMessage) txtWatchAdMessage->SetKey(isAvailable ? "Watch_Video_1Star" : "FreeStar");
    watchAdButton->SetInteractable(isAvailable);
    if (!isAvailable) return watchAdButton->Caption().SetText(CountdownText(left));
    watchAdButton->Caption().SetKey("Watch_video");
    if (GPrefs::HasKey(kWatchedKey)) GPrefs::DeleteKey(kWatchedKey);
}

// The star is earned even if the tablet has gone by the end of the video.
void FreeStarOffer::WatchAd() {
    // The callback holds a Ref and tests it, because this component may be gone when the video
    // ends. The saving comes before that test and uses globals.
    Global<AdManager>().ShowVideo("get1star", [offer = Ref(this)] {
        // Must be stored before ShowReward, whose Refresh reads it to start the countdown.
        GPrefs::SetDateTime(kWatchedKey, Now());
        FirebaseManager::SendIfAgreed(AllAnalyticsEvents::ToDoWatchAd);
        Global<Wallet>().AddStars(1);
        if (offer) offer->ShowReward();
    });
}

void FreeStarOffer::ShowReward() {
    Refresh();
    Label& counter = TopMenu::instance()->StarCounter();
    // The wallet already holds the new star, so the counter runs from one less up to this total.
    const int stars = Global<Wallet>().TotalStar();
    const Vec2 start = thumbnail->WorldPosition();
    // Subtracting the start turns the converted point into an offset in world units.
    const Vec2 turn = thumbnail->ToWorld({-240, -120}) - start;
    FlyPrizes({.prize = "Stars",
               .start = start,
               .to = counter.GetObject(),
               .turn = [turn](int) { return turn; },
               .counting = PrizeCounting{.label = counter, .from = stars - 1, .to = stars}});
}

}  // namespace vantorel
