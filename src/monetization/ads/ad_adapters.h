#pragma once

#include <atomic>
#include <memory>

#include "core/prelude.h"
#include "engine/base/signal.h"
#include "platform/advertising.h"

namespace vantorel {

/// What the services have reported of the running video. Written on any thread, even after the game has ended.
struct VideoFlags {
    void Note(const platform::AdEvent& event);

    std::atomic<bool> AdRewardCompleted = false;
    /// It has closed, or failed to show.
    std::atomic<bool> AdRewardEnded = false;
};

/// Stands between AdManager and one advertising service: keeps it loaded, and reports what it does.
class AdAdapter : public Owner {
public:
    bool IsReady(platform::AdFormat format) const { return network.IsReady(format); }
    void Prepare(platform::AdFormat format) { network.Load(format); }
    /// `ended` runs once, on the main thread, and is told whether the advert was displayed.
    void ShowInterstitial(std::function<void(bool shown)> ended);
    /// The outcome goes to the flags.
    void ShowRewardedAd() { network.Show(platform::AdFormat::Rewarded); }

    /// Ends the names of this service's analytics events.
    const std::string eventSuffix;

protected:
    AdAdapter(platform::AdNetwork& network, std::shared_ptr<VideoFlags> flags, std::string eventSuffix);

    void EndInterstitial(bool shown);

    platform::AdNetwork& network;
    const std::shared_ptr<VideoFlags> flags;

private:
    std::function<void(bool shown)> interstitialEnded;
};

/// The mediation service, fed by header bidding. It loads the next advert after each showing.
class MaxAdapter : public AdAdapter {
public:
    explicit MaxAdapter(std::shared_ptr<VideoFlags> flags);
    void Init();

    Signal<> RewardedAdLoaded;
    Signal<> RewardedAdFailedToLoad;

private:
    Task<> RequestRewardedVideo();
    void OnVideoEvent(const platform::AdEvent& event);
    void OnInterstitialEvent(const platform::AdEvent& event);
    void ReportImpression(const platform::AdEvent& event) const;
};

/// The fallback. It loads an interstitial only on request, and no more videos once one has failed to show.
class GoogleAdsAdapter : public AdAdapter {
public:
    explicit GoogleAdsAdapter(std::shared_ptr<VideoFlags> flags);
    void Init();

private:
    void OnEvent(const platform::AdEvent& event);
    void OnVideoEvent(const platform::AdEvent& event);
    void OnInterstitialEvent(const platform::AdEvent& event);
};

}  // namespace vantorel
