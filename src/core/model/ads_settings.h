#pragma once

#include "core/prelude.h"

namespace vantorel {

/// What remote configuration says about advertising; reached as Global<AdsSettings>().
struct AdsSettings {
    /// Minutes between interstitials.
    float WaitingTime = 0;
    int StartsAtLevel = 0;
    int DailyLimit = 0;
    /// A failed level may be continued for a video.
    bool ContinueLevelWithAds = false;
    /// An interstitial comes between the main menu and the lobby.
    bool InterstitialPlayFlag = false;
};

}  // namespace vantorel
