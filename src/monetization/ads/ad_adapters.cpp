/*
 * Turns the events of two advertising services into loads, analytics and results for the game.
 * Each adapter registers a callback in Init that first passes the event to the shared VideoFlags,
 * where a rewarded video's outcome is kept, and then handles it by kind and format. Interstitials
 * report back through the function stored when they were shown. The mediation adapter loads again
 * when a showing ends, while the fallback moves its handling to the main thread.
 */
#include "monetization/ads/ad_adapters.h"

#include "core/analytics/agreement_state.h"
#include "core/analytics/analytics.h"
#include "core/services/attribution.h"
#include "engine/base/log.h"
#include "engine/runtime/dispatcher.h"
#include "engine/runtime/global.h"
#include "engine/tasks/waits.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace vantorel {
namespace {

using FirebaseManager::SendIfAgreed;
using platform::AdEvent;
using platform::AdFormat;
using platform::Advertising;
using enum AdEvent::Kind;

constexpr int kBidWidth = 320;
constexpr int kBidHeight = 480;
constexpr float kFallbackReloadSeconds = 2;

const std::string& Setting(std::string_view name) {
    return Global<platform::Settings>().Text(name);
}

}  // namespace

void VideoFlags::Note(const AdEvent& event) {
    // Interstitials close and fail too, and must not be taken for the end of a video.
    if (event.format != AdFormat::Rewarded) return;
    if (event.kind == RewardEarned) AdRewardCompleted = true;
    // A video watched to its reward and then closed sets both flags, one closed early only this
    // one. Note never clears them.
    if (event.kind == Closed || event.kind == DisplayFailed) AdRewardEnded = true;
}

AdAdapter::AdAdapter(platform::AdNetwork& network, std::shared_ptr<VideoFlags> flags, std::string eventSuffix)
    : eventSuffix(std::move(eventSuffix)), network(network), flags(std::move(flags)) {}

void AdAdapter::ShowInterstitial(std::function<void(bool)> ended) {
    // Stored before Show, so that even an outcome reported at once finds it.
    interstitialEnded = std::move(ended);
    network.Show(AdFormat::Interstitial);
}

void AdAdapter::EndInterstitial(bool shown) {
    // The member is emptied before the call: a second end event finds nothing to run, and the
    // function may itself show another interstitial without losing the new callback.
    if (const auto ended = std::exchange(interstitialEnded, nullptr)) ended(shown);
}

MaxAdapter::MaxAdapter(std::shared_ptr<VideoFlags> flags)
    : AdAdapter(Global<Advertising>().Mediation(), std::move(flags), "ironsource") {}

void MaxAdapter::Init() {
    // Not awaited, so the setup below goes on while the bid is out; the first video load waits for
    // the bid's result.
    RequestRewardedVideo();
    const platform::AdNetworkSetup setup{
        .sdkKey = Setting("ads.mediation.sdk_key"),
        .interstitialUnit = Setting("ads.mediation.interstitial_unit"),
        .rewardedUnit = Setting("ads.mediation.rewarded_unit"),
        .userConsented = AgreementStateHolder::IsAgreementAccepted(),
    };
    network.Initialize(setup, [this](const AdEvent& event) {
        flags->Note(event);
        // Revenue can come from either format and is only reported; the return keeps it out of the
        // handling of showings.
        if (event.kind == RevenuePaid) return ReportImpression(event);
        if (event.format == AdFormat::Rewarded) {
            OnVideoEvent(event);
        } else {
            OnInterstitialEvent(event);
        }
    });
    Prepare(AdFormat::Interstitial);
}

// Only the first video is bid for.
Task<> MaxAdapter::RequestRewardedVideo() {
    const platform::BidRequest request{Setting("ads.bidding.app_key"), Setting("ads.bidding.rewarded_slot"), kBidWidth,
                                       kBidHeight, Global<platform::Device>().IsDebugBuild()};
    const Task<platform::BidResult> bidding = Global<Advertising>().RequestBid(request);
    const platform::BidResult bid = co_await bidding;
    if (!bid.succeeded) LogWarning("Header bidding failed: {}", bid.text);
    // A failed bid is passed on as well, under "bid_error" with its text, and the video is loaded
    // either way.
    network.SetRewardedParameter(bid.succeeded ? "bid_response" : "bid_error", bid.text);
    Prepare(AdFormat::Rewarded);
}

void MaxAdapter::OnVideoEvent(const AdEvent& event) {
    if (event.kind == Loaded) {
        RewardedAdLoaded.Publish();
    } else if (event.kind == LoadFailed) {
        RewardedAdFailedToLoad.Publish();
    } else if (event.kind == RewardEarned) {
        SendIfAgreed("ad_rewarded_with_reward_ironsource");
        AdjustEventsManager::CallCustomEvent(AdjustEventsManager::adjustEventWatchRewarded, "watch_rewarded",
                                             "watches a Rewarded AD");
    } else if (event.kind == DisplayFailed || event.kind == Closed) {
        SendIfAgreed(event.kind == Closed ? "ad_rewarded_video_ironsource_closed"
                                          : "ad_rewarded_video_failed_ironsource");
        // Both ways in which a showing can end lead to the next load.
        Prepare(AdFormat::Rewarded);
    }
}

void MaxAdapter::OnInterstitialEvent(const AdEvent& event) {
    if (event.kind == LoadFailed) Log("Interstitial Ad Failed, error = {}", event.error);
    if (event.kind == DisplayFailed) Log("Interstitial AdShowFailedEvent, error = {}", event.error);
    // Load results stop here, since only the end of a showing may load the next advert and release
    // the waiting callback.
    if (event.kind != DisplayFailed && event.kind != Closed) return;
    // The next load is requested before the waiting callback runs, which is told true for a closed
    // advert and false for one that failed to show.
    Prepare(AdFormat::Interstitial);
    EndInterstitial(event.kind == Closed);
}

void MaxAdapter::ReportImpression(const AdEvent& event) const {
    const char* format = event.format == AdFormat::Rewarded ? "REWARDED" : "INTER";
    // The currency is fixed because the event gives its value in dollars.
    FirebaseManager::SendEvent("AD_IMPRESSION", {{"ad_platform", network.Name()},
                                                 {"ad_source", event.networkName},
                                                 {"ad_unit_name", event.unitId},
                                                 {"ad_format", format},
                                                 {"value", event.dollars},
                                                 {"currency", "USD"}});
}

GoogleAdsAdapter::GoogleAdsAdapter(std::shared_ptr<VideoFlags> flags)
    : AdAdapter(Global<Advertising>().MobileAds(), std::move(flags), "google") {}

void GoogleAdsAdapter::Init() {
    const platform::AdNetworkSetup setup{
        .interstitialUnit = Setting("ads.fallback.interstitial_unit"),
        .rewardedUnit = Setting("ads.fallback.rewarded_unit"),
    };
    // The service's thread may outlive this adapter, so it touches only what it holds a share of.
    network.Initialize(setup, [this, flags = flags, mainThread = Global<Dispatcher>()](const AdEvent& event) {
        // The flags are set at once on the calling thread; the rest waits in the main thread's
        // queue and runs later.
        flags->Note(event);
        mainThread.Enqueue([this, event] { OnEvent(event); });
    });
}

void GoogleAdsAdapter::OnEvent(const AdEvent& event) {
    // Setup and load results are treated alike for both formats, so kinds are sorted out first and
    // only events of a showing reach the handlers by format. The first video is requested once the
    // service reports itself initialised.
    if (event.kind == Initialised) {
        Prepare(AdFormat::Rewarded);
    } else if (event.kind == Loaded) {
        Log("AdLoaded Successfully");
    } else if (event.kind == LoadFailed) {
        Log("Failed to load the ad. (reason: {})", event.error);
    } else if (event.format == AdFormat::Rewarded) {
        OnVideoEvent(event);
    } else {
        OnInterstitialEvent(event);
    }
}

void GoogleAdsAdapter::OnVideoEvent(const AdEvent& event) {
    if (event.kind == RewardEarned) {
        SendIfAgreed("ad_rewarded_video_closed_with_reward_google");
    } else if (event.kind == DisplayFailed) {
        Log("Rewarded Ad Failed to Show");
        SendIfAgreed("ad_rewarded_video_google_failed");
    } else if (event.kind == Closed) {
        Log("Rewarded Ad Closed");
        SendIfAgreed("ad_rewarded_video_google_closed");
        // The next load waits for 2 seconds of real time after the video closes.
        AfterRealSeconds(this, kFallbackReloadSeconds, [this] { Prepare(AdFormat::Rewarded); });
    }
}

void GoogleAdsAdapter::OnInterstitialEvent(const AdEvent& event) {
    if (event.kind == DisplayFailed) SendIfAgreed("ad_interstitial_google_failed_to_load " + event.error);
    // A closed interstitial gives the callback true, a failed one false; other kinds leave it
    // waiting.
    if (event.kind == DisplayFailed || event.kind == Closed) EndInterstitial(event.kind == Closed);
}

}  // namespace vantorel
