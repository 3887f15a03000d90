/*
 * Forwards the calls of the Adverts interface to global objects and keeps no state of its own: the
 * consent request goes to AdMobManager, the rest to AdManager, whose rules on readiness, the order
 * of providers and callbacks therefore apply here unchanged.
 */
#include "monetization/ads/ad_manager_adverts.h"

#include <utility>

#include "engine/runtime/global.h"
#include "monetization/ads/ad_consent.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {

void AdManagerAdverts::Init() {
    Global<AdManager>().Init();
}

void AdManagerAdverts::AskConsent() {
    Global<AdMobManager>().Start();
}

void AdManagerAdverts::PrepareInterstitial() {
    Global<AdManager>().PrepareInterstitial();
}

bool AdManagerAdverts::IsRewardedAdsReady() const {
    return Global<AdManager>().IsRewardedAdsReady();
}

void AdManagerAdverts::ShowInterstitialAd(Callback shown, Callback failed) {
    Global<AdManager>().ShowInterstitialAd(std::move(shown), std::move(failed));
}

void AdManagerAdverts::ShowVideo(std::string_view placementName, Callback success, Callback cancel) {
    Global<AdManager>().ShowVideo(placementName, std::move(success), std::move(cancel));
}

}  // namespace vantorel
