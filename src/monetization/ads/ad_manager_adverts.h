#pragma once

#include "core/services/adverts.h"

namespace vantorel {

/// The cover's advertising, served by Global<AdManager>() and the consent form of Global<AdMobManager>().
class AdManagerAdverts final : public Adverts {
public:
    void Init() override;
    void AskConsent() override;
    void PrepareInterstitial() override;
    bool IsRewardedAdsReady() const override;
    void ShowInterstitialAd(Callback shown, Callback failed) override;
    void ShowVideo(std::string_view placementName, Callback success, Callback cancel) override;
};

}  // namespace vantorel
