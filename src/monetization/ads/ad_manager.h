#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/prelude.h"
#include "core/ui/waiting_screen.h"
#include "engine/base/owner.h"
#include "engine/tasks/task.h"

namespace vantorel {

class AdAdapter;
class GoogleAdsAdapter;
class MaxAdapter;
struct VideoFlags;

/// The one door to advertising; reached as Global<AdManager>(). It tries the mediation service first and the
/// mobile-ads service second, shows one advert at a time, and mutes the game and takes every tap until the advert's
/// callback. Any callback may be empty. Callbacks run on the main thread, perhaps before the call returns, and outlive
/// the screen that gave them.
class AdManager : public Owner {
public:
    using Callback = std::function<void()>;

    static constexpr auto kNoAdsBoughtKey = "NoAdsBought";

    AdManager();
    ~AdManager();

    /// Only the first call counts. Nothing is ready before it.
    void Init();
    void PrepareInterstitial();
    /// The player has bought the removal of interstitials.
    bool NoAdsActive() const;
    bool IsRewardedAdsReady() const;
    /// Whether the mediation service has one.
    bool IsIronSourceInterstitialReady() const;
    /// Whether the fallback has one; if not, it starts loading one.
    bool IsGoogleInterstitialReady();
    bool IsInterstitialReady() { return IsIronSourceInterstitialReady() || IsGoogleInterstitialReady(); }

    /// Runs exactly one of the callbacks; `shown` at once after the no-ads purchase.
    void ShowInterstitialAd(Callback shown, Callback failed);
    /// The same, from the mediation service only.
    void ShowInterstitialAdIS(Callback shown, Callback failed);
    /// Runs `success` when the video has earned its reward, and `cancel` in every other case.
    void ShowVideo(std::string_view placementName, Callback success, Callback cancel = {});

    /// True after Init; the end of every level decides it anew.
    bool canShowInterstitialAd = false;

private:
    void OnLevelStarted();
    void PrepareRewardAd();
    void OnRewardedAdLoadFailedEvent();
    void ShowInterstitialFrom(AdAdapter* adapter, Callback shown, Callback failed);
    Task<> WaitForRewardedAdEnd(Callback success, Callback cancel);
    void BeginAdvert();
    void EndAdvert();

    std::shared_ptr<VideoFlags> flags;
    std::unique_ptr<GoogleAdsAdapter> googleAdsAdapter;
    std::unique_ptr<MaxAdapter> maxAdapter;
    /// Failed loads of a mediation video in a row.
    int retryAttempt = 0;
    bool inited = false;
    /// Also covers the frames between an advert's close and its callback, in which a tap could lose the reward.
    std::optional<WaitingScreen> showing;
};

}  // namespace vantorel
