#pragma once

#include <array>
#include <variant>

#include "platform/advertising.h"
#include "platform/prompt.h"
#include "platform/service_script.h"

namespace platform {

enum class AdViewing { WatchedToEnd, ClosedEarly };
using AdScreen = Prompt<AdFormat, AdViewing>;

class LocalAdvertising;

/// A provider whose adverts are the game's own cards.
class LocalAdNetwork : public AdNetwork, public engine::Owner {
public:
    enum class Thread { Main, Own };
    LocalAdNetwork(std::string name, Thread thread, ServiceScript fill, LocalAdvertising& services);

    std::string Name() const override { return name; }
    void Initialize(AdNetworkSetup newSetup, Listener newListener) override;
    void SetRewardedParameter(const std::string& key, const std::string& value) override;
    void Load(AdFormat format) override;
    bool IsReady(AdFormat format) const override { return slots[static_cast<int>(format)].ready; }
    void Show(AdFormat format) override { Display(format); }

    /// Drops what is loaded, and lets every later load fail.
    void RunDry();
    int LoadCount(AdFormat format) const { return slots[static_cast<int>(format)].loads; }

    /// How a load is answered; failing is "no fill".
    ServiceScript fill;
    bool failsToDisplay = false;
    std::map<std::string, std::string> rewardedParameters;

private:
    struct Slot {
        bool loading = false;
        bool ready = false;
        int loads = 0;
    };

    Slot& SlotOf(AdFormat format) { return slots[static_cast<int>(format)]; }
    engine::Task<> Fetch(AdFormat format);
    engine::Task<> Display(AdFormat format);
    void Report(AdEvent::Kind kind, AdFormat format, std::string error = {});

    std::string name;
    Thread thread;
    LocalAdvertising& services;
    AdNetworkSetup setup;
    Listener listener;
    std::array<Slot, 2> slots;
};

/// Advertising that reaches no server. Its scripts start from the settings "ads.*.behaviour".
class LocalAdvertising : public Advertising, public engine::Owner {
public:
    LocalAdvertising();

    AdNetwork& Mediation() override { return mediation; }
    AdNetwork& MobileAds() override { return mobileAds; }
    engine::Task<BidResult> RequestBid(BidRequest request) override;
    engine::Task<std::string> UpdateConsentInformation(ConsentRequest request) override;
    /// It is required where the setting "ads.region" is "EEA" or empty, until it has been answered on this device.
    engine::Task<std::string> ShowConsentFormIfRequired() override;
    void ResetConsentInformation() override;

    LocalAdNetwork mediation;
    LocalAdNetwork mobileAds;
    ServiceScript bidding = ServiceScript::FromSettings("ads.bidding.behaviour");
    ServiceScript consent = ServiceScript::FromSettings("ads.consent.behaviour");

    AdScreen videoScreen;
    AdScreen interstitialScreen;
    /// The answer is whether adverts may be personalised.
    Prompt<std::monostate, bool> consentForm;
};

}  // namespace platform
