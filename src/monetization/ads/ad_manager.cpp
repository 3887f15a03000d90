/*
 * Picks which of two ad adapters serves a request and brackets the advert between BeginAdvert,
 * which puts up the waiting screen and silences the game, and EndAdvert, which undoes both. An
 * interstitial reports its end through a callback given to the adapter; a rewarded video reports
 * through the shared VideoFlags, which a coroutine polls. `showing` doubles as the lock that turns
 * away a second request. The adapters are null until Init has run.
 */
#include "monetization/ads/ad_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/analytics/analytics.h"
#include "core/events/core_events.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/sound/sound_manager.h"
#include "core/ui/info_canvas.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "monetization/ads/ad_adapters.h"

namespace vantorel {
namespace {

using FirebaseManager::SendIfAgreed;
using platform::AdFormat;

constexpr auto kVideoCountKey = "TotalNumberOfAdsShown";
/// A failed load is tried again after 2, 4, 8... seconds, up to this power of two.
constexpr int kLongestBackOffPower = 6;
constexpr int kVideosPerReport = 5;
constexpr int kVideosPerMilestone = 10;
constexpr int kLastVideoMilestone = 50;

void Run(const AdManager::Callback& callback) {
    if (callback) callback();
}

void PauseSound() {
    Global<Audio>().SetMasterVolume(0);
}

void PlaySound() {
    // A muted game stays at volume 0, so the end of an advert does not override the player's
    // setting.
    if (!SoundManager::GameMuted()) Global<Audio>().SetMasterVolume(1);
}

// The milestones go by the count before this video.
void OnAdCompletedAndClosed() {
    // With 10 stored, both tests pass: rewards_seen goes out with 10, and so does
    // rewarded_ad_seen_10_times. With 60 stored only the first is sent, because 60 is past the
    // last milestone.
    const int seen = GPrefs::GetInt(kVideoCountKey);
    if (seen % kVideosPerReport == 0) SendIfAgreed(AllAnalyticsEvents::rewards_seen, {{"Value", seen}});
    if (seen % kVideosPerMilestone == 0 && seen <= kLastVideoMilestone) {
        SendIfAgreed(fmt::format("rewarded_ad_seen_{}_times", seen));
    }
    GPrefs::SetInt(kVideoCountKey, AddSaturated(seen, 1));
}

// The order of the list is the order of preference. Null entries are skipped, so before Init the
// result is simply null and callers take their "no advert" path.
AdAdapter* FirstWith(AdFormat format, std::initializer_list<AdAdapter*> adapters) {
    for (AdAdapter* adapter : adapters) {
        if (adapter && adapter->IsReady(format)) return adapter;
    }
    return nullptr;
}

}  // namespace

AdManager::AdManager() : flags(std::make_shared<VideoFlags>()) {}

AdManager::~AdManager() = default;

void AdManager::Init() {
    // The exchange sets the flag and tests its old value in one step; a second pass would replace
    // the adapters and subscribe the handlers twice.
    if (std::exchange(inited, true)) return;
    // Both adapters get the same flags, so the wait for a video's end need not know which of them
    // is playing it.
    googleAdsAdapter = std::make_unique<GoogleAdsAdapter>(flags);
    maxAdapter = std::make_unique<MaxAdapter>(flags);
    maxAdapter->Init();
    googleAdsAdapter->Init();
    canShowInterstitialAd = true;
    GetEvent<RestaurantStartOpenEvent>().Subscribe(this, &AdManager::OnLevelStarted);
    // A successful load ends the row of failures, so the next failure waits 2 seconds again.
    maxAdapter->RewardedAdLoaded.Subscribe(this, [this] { retryAttempt = 0; });
    maxAdapter->RewardedAdFailedToLoad.Subscribe(this, &AdManager::OnRewardedAdLoadFailedEvent);
}

void AdManager::PrepareInterstitial() {
    if (!inited) return;
    maxAdapter->Prepare(AdFormat::Interstitial);
    googleAdsAdapter->Prepare(AdFormat::Interstitial);
}

void AdManager::OnLevelStarted() {
    PrepareInterstitial();
    PrepareRewardAd();
}

// Only a video that is there is renewed; a missing one is left to the back-off.
void AdManager::PrepareRewardAd() {
    if (maxAdapter->IsReady(AdFormat::Rewarded)) maxAdapter->Prepare(AdFormat::Rewarded);
}

void AdManager::OnRewardedAdLoadFailedEvent() {
    // The counter is raised before it is used: the first failure waits 1 << 1 = 2 seconds, the
    // third 8, and from the sixth on the shift stays at 6, which is 64 seconds.
    const int seconds = 1 << std::min(kLongestBackOffPower, ++retryAttempt);
    AfterRealSeconds(this, static_cast<float>(seconds), [this] { maxAdapter->Prepare(AdFormat::Rewarded); });
}

bool AdManager::NoAdsActive() const {
    return GPrefs::GetInt(kNoAdsBoughtKey) == 1;
}

bool AdManager::IsRewardedAdsReady() const {
    return FirstWith(AdFormat::Rewarded, {maxAdapter.get(), googleAdsAdapter.get()});
}

bool AdManager::IsIronSourceInterstitialReady() const {
    return FirstWith(AdFormat::Interstitial, {maxAdapter.get()});
}

bool AdManager::IsGoogleInterstitialReady() {
    // Needed because googleAdsAdapter is used directly below; the other readiness tests leave the
    // null check to FirstWith.
    if (!inited) return false;
    if (googleAdsAdapter->IsReady(AdFormat::Interstitial)) return true;
    googleAdsAdapter->Prepare(AdFormat::Interstitial);
    return false;
}

void AdManager::ShowInterstitialAd(Callback shown, Callback failed) {
    ShowInterstitialFrom(FirstWith(AdFormat::Interstitial, {maxAdapter.get(), googleAdsAdapter.get()}), shown, failed);
}

void AdManager::ShowInterstitialAdIS(Callback shown, Callback failed) {
    ShowInterstitialFrom(FirstWith(AdFormat::Interstitial, {maxAdapter.get()}), shown, failed);
}

void AdManager::ShowInterstitialFrom(AdAdapter* adapter, Callback shown, Callback failed) {
    // This test comes before the lock, so after the no-ads purchase `shown` runs even while a
    // video is playing, and no analytics event is sent.
    if (NoAdsActive()) return Run(shown);
    if (showing) return Run(failed);
    SendIfAgreed("ad_interstitial_requested");
    if (!adapter) {
        SendIfAgreed("ad_interstitial_any_provider_has_ad_to_show");
        return Run(failed);
    }
    const std::string provider = adapter->eventSuffix;
    SendIfAgreed("ad_interstitial_show_request_" + provider);
    BeginAdvert();
    adapter->ShowInterstitial([this, provider, shown, failed](bool wasShown) {
        // The lock is released before the caller's callback runs, so that callback may itself ask
        // for another advert.
        EndAdvert();
        SendIfAgreed((wasShown ? "ad_interstitial_ad_shown_" : "ad_interstitial_ad_failed_") + provider);
        Run(wasShown ? shown : failed);
    });
}

// The no-ads purchase is not consulted here, so rewarded videos stay available to those who made
// it.
void AdManager::ShowVideo(std::string_view placementName, Callback success, Callback cancel) {
    if (showing) return Run(cancel);
    Log("Video requested for {}", placementName);
    SendIfAgreed("ad_rewarded_video_requested");
    AdAdapter* adapter = FirstWith(AdFormat::Rewarded, {maxAdapter.get(), googleAdsAdapter.get()});
    if (!adapter) {
        SendIfAgreed("ad_rewarded_video_no_provider_has_ad_to_show");
        Run(cancel);
        return InfoCanvas::ShowInfo(Translate("video_not_available"));
    }
    SendIfAgreed("ad_rewarded_video_show_" + adapter->eventSuffix);
    // Cleared before the wait starts; values left by the previous video would otherwise end this
    // wait at once and could pay out a reward that was not earned.
    flags->AdRewardCompleted = false;
    flags->AdRewardEnded = false;
    // Started ahead of the advert, so that the waiting screen and the silence are in place before
    // the adapter shows anything.
    WaitForRewardedAdEnd(std::move(success), std::move(cancel));
    adapter->ShowRewardedAd();
}

Task<> AdManager::WaitForRewardedAdEnd(Callback success, Callback cancel) {
    BeginAdvert();
    co_await Until([this] { return flags->AdRewardEnded.load(); });
    // A service may report the reward just after the close.
    co_await NextFrame();
    EndAdvert();
    // Read only after the extra frame. A video closed without its reward leaves the flag false,
    // runs `cancel` and is not counted.
    if (!flags->AdRewardCompleted) co_return Run(cancel);
    OnAdCompletedAndClosed();
    Run(success);
}

void AdManager::BeginAdvert() {
    showing.emplace();
    PauseSound();
}

void AdManager::EndAdvert() {
    showing.reset();
    PlaySound();
}

}  // namespace vantorel
