#pragma once

#include <functional>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/owner.h"

namespace vantorel {

/// The one door to advertising; reached as Global<AdManager>(). No advertising service is connected yet, so nothing
/// is ever ready. Any callback may be empty.
class AdManager : public Owner {
public:
    using Callback = std::function<void()>;

    /// Only the first call counts.
    void Init();
    void PrepareInterstitial();
    /// The player has bought the removal of interstitials.
    bool NoAdsActive() const;
    bool IsRewardedAdsReady() const;
    /// Whether the mediation service has one.
    bool IsIronSourceInterstitialReady() const { return false; }
    /// Whether the fallback has one; if not, it starts loading one.
    bool IsGoogleInterstitialReady() { return false; }
    bool IsInterstitialReady() { return IsIronSourceInterstitialReady() || IsGoogleInterstitialReady(); }

    /// Runs exactly one of the callbacks; `shown` at once after the no-ads purchase.
    void ShowInterstitialAd(Callback shown, Callback failed);
    /// The same, from the mediation service only.
    void ShowInterstitialAdIS(Callback shown, Callback failed) { ShowInterstitialAd(shown, failed); }
    /// Runs `success` when the video has earned its reward, and `cancel` in every other case.
    void ShowVideo(std::string_view placementName, Callback success, Callback cancel = {});

    /// True after Init; the end of every level decides it anew.
    bool canShowInterstitialAd = false;

private:
    bool inited = false;
};

}  // namespace vantorel
