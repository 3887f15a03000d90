#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded };

struct AdEvent {
    /// A showing is DisplayFailed alone, or RevenuePaid, perhaps RewardEarned, and Closed.
    enum class Kind { Initialised, Loaded, LoadFailed, DisplayFailed, RevenuePaid, RewardEarned, Closed };

    Kind kind;
    AdFormat format = AdFormat::Rewarded;
    std::string error;
    // Of RevenuePaid.
    std::string unitId;
    std::string networkName;
    double dollars = 0;
};

struct AdNetworkSetup {
    std::string sdkKey;
    std::string interstitialUnit;
    std::string rewardedUnit;
    bool userConsented = false;
    bool ageRestricted = false;
};

/// A provider of adverts, which holds at most one of each format. No event comes before the call has returned.
class AdNetwork {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdNetwork() = default;
    virtual std::string Name() const = 0;
    virtual void Initialize(AdNetworkSetup setup, Listener listener) = 0;
    /// Goes with every later request for a rewarded video.
    virtual void SetRewardedParameter(const std::string& name, const std::string& value) = 0;
    virtual void Load(AdFormat format) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    /// Covers the game and uses the advert up.
    virtual void Show(AdFormat format) = 0;
};

struct BidRequest {
    std::string appKey;
    std::string slotId;
    int width = 0;
    int height = 0;
    /// Also makes the service log.
    bool testMode = false;
};

struct BidResult {
    bool succeeded = false;
    /// The bid, or the error.
    std::string text;
};

struct ConsentRequest {
    bool underAgeOfConsent = false;
    /// These devices count as being in the EEA.
    std::vector<std::string> testDevices;
};

/// The advertising services.
class Advertising {
public:
    virtual ~Advertising() = default;
    /// Calls its listener on the main thread.
    virtual AdNetwork& Mediation() = 0;
    /// Calls its listener on threads of its own.
    virtual AdNetwork& MobileAds() = 0;
    /// A header bid for a rewarded video, to be handed to the mediation service.
    virtual engine::Task<BidResult> RequestBid(BidRequest request) = 0;

    // Each gives its error, or an empty text.
    virtual engine::Task<std::string> UpdateConsentInformation(ConsentRequest request) = 0;
    virtual engine::Task<std::string> ShowConsentFormIfRequired() = 0;
    /// Forgets the answer to the consent form, which the next start then asks again where it is required.
    virtual void ResetConsentInformation() = 0;
};

}  // namespace platform
