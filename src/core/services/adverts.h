#pragma once

#include <functional>
#include <string_view>

#include "core/prelude.h"

namespace vantorel {

/// The advertising that the cover offers; reached as Global<Adverts>(). The core knows no feature, so the
/// monetization layer provides it when the game starts.
class Adverts {
public:
    using Callback = std::function<void()>;

    virtual ~Adverts() = default;

    /// Starts the advertising services; only the first call counts.
    virtual void Init() = 0;
    /// Shows the consent form if the service requires it, once the question about usage data has been answered.
    virtual void AskConsent() = 0;
    virtual void PrepareInterstitial() = 0;
    virtual bool IsRewardedAdsReady() const = 0;
    /// Runs exactly one of the callbacks.
    virtual void ShowInterstitialAd(Callback shown, Callback failed) = 0;
    /// Runs `success` when the video has earned its reward, and `cancel` in every other case.
    virtual void ShowVideo(std::string_view placementName, Callback success, Callback cancel) = 0;
};

}  // namespace vantorel
