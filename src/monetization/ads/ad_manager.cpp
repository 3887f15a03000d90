#include "monetization/ads/ad_manager.h"

#include "core/save/gprefs.h"

namespace vantorel {

void AdManager::Init() {
    if (std::exchange(inited, true)) return;
    canShowInterstitialAd = true;
}

void AdManager::PrepareInterstitial() {}

bool AdManager::NoAdsActive() const {
    return GPrefs::GetInt("NoAdsBought") == 1;
}

bool AdManager::IsRewardedAdsReady() const {
    return false;
}

void AdManager::ShowInterstitialAd(Callback shown, Callback failed) {
    const Callback& outcome = NoAdsActive() ? shown : failed;
    if (outcome) outcome();
}

void AdManager::ShowVideo(std::string_view, Callback, Callback cancel) {
    if (cancel) cancel();
}

}  // namespace vantorel
