/*
 * Plays two ad networks, a bidding service and a consent service inside the process. A network's
 * load waits on its script and the device's reachability, then marks the format's slot ready and
 * tells the listener by an event. Showing empties the slot and puts the advert on one of the two
 * screens that both networks share through their LocalAdvertising. Bids and consent updates use
 * the same scripted wait, while the answer to the consent form is kept in the stored settings.
 */
#include "platform/local_advertising.h"

#include <thread>

#include "engine/runtime/global.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/stored_settings.h"

namespace platform {
namespace {

using engine::Global;
using engine::NextFrame;
using engine::Task;
using Kind = AdEvent::Kind;

constexpr double kDollarsPerImpression = 0.012;
constexpr auto kConsentKey = "AdConsent";

// The script is held by reference across the waits, so it must outlive the task; the callers pass
// members. Reachability is asked only after the script has agreed, at the end of the wait.
Task<bool> Reach(const ServiceScript& script) {
    co_await NextFrame();
    const bool answered = co_await script.Answer();
    if (!answered) co_return false;
    co_return Global<Device>().IsNetworkReachable();
}

}  // namespace

// LocalAdvertising builds its networks before the screens declared after them, so `services` may
// only be stored here, not used.
LocalAdNetwork::LocalAdNetwork(std::string name, Thread thread, ServiceScript fill, LocalAdvertising& services)
    : fill(fill), name(std::move(name)), thread(thread), services(services) {}

void LocalAdNetwork::Initialize(AdNetworkSetup newSetup, Listener newListener) {
    setup = std::move(newSetup);
    listener = std::move(newListener);
    engine::AfterRealSeconds(this, 0, [this] { Report(Kind::Initialised, AdFormat::Rewarded); });
}

void LocalAdNetwork::SetRewardedParameter(const std::string& key, const std::string& value) {
    rewardedParameters[key] = value;
}

void LocalAdNetwork::Load(AdFormat format) {
    // A load during a load is dropped, so `loads` counts fetches begun. A slot that is already
    // ready is fetched again and stays ready meanwhile, even if that fetch fails.
    if (!SlotOf(format).loading) Fetch(format);
}

void LocalAdNetwork::RunDry() {
    fill.fails = true;
    for (Slot& slot : slots) slot.ready = false;
}

Task<> LocalAdNetwork::Fetch(AdFormat format) {
    Slot& slot = SlotOf(format);
    slot.loading = true;
    ++slot.loads;
    const bool filled = co_await Reach(fill);
    // Cleared before any report, so that a listener can call Load again from within LoadFailed.
    slot.loading = false;
    if (!filled) co_return Report(Kind::LoadFailed, format, "no fill");
    slot.ready = true;
    Report(Kind::Loaded, format);
}

Task<> LocalAdNetwork::Display(AdFormat format) {
    // The exchange runs first, so a display that is set to fail spends the loaded advert too, and
    // another needs a new load.
    if (!std::exchange(SlotOf(format).ready, false) || failsToDisplay) {
        co_await NextFrame();
        co_return Report(Kind::DisplayFailed, format, "the advert could not be displayed");
    }
    const bool isVideo = format == AdFormat::Rewarded;
    const Task<AdViewing> viewing = (isVideo ? services.videoScreen : services.interstitialScreen).Ask(format);
    co_await NextFrame();
    // Paid for both ways of viewing; only the reward depends on watching to the end. Closed comes
    // last.
    Report(Kind::RevenuePaid, format);
    const AdViewing viewed = co_await viewing;
    if (isVideo && viewed == AdViewing::WatchedToEnd) Report(Kind::RewardEarned, format);
    Report(Kind::Closed, format);
}

void LocalAdNetwork::Report(Kind kind, AdFormat format, std::string error) {
    if (!listener) return;
    const std::string& unit = format == AdFormat::Rewarded ? setup.rewardedUnit : setup.interstitialUnit;
    const double dollars = kind == Kind::RevenuePaid ? kDollarsPerImpression : 0;
    const AdEvent event{kind, format, std::move(error), unit, "house", dollars};
    // On its own thread the listener runs while this one is blocked in the join, so it must not
    // wait for the calling thread.
    if (thread == Thread::Main) return listener(event);
    // Waiting for the thread keeps a run repeatable.
    std::thread(listener, event).join();
}

LocalAdvertising::LocalAdvertising()
    : mediation("local_mediation", LocalAdNetwork::Thread::Main, ServiceScript::FromSettings("ads.mediation.behaviour"),
                *this),
      mobileAds("local_mobile_ads", LocalAdNetwork::Thread::Own, ServiceScript::FromSettings("ads.fallback.behaviour"),
                *this) {
    mediation.failsToDisplay = engine::Global<Settings>().Flag("ads.mediation.fails_to_display");
    mobileAds.failsToDisplay = engine::Global<Settings>().Flag("ads.fallback.fails_to_display");
}

Task<BidResult> LocalAdvertising::RequestBid(BidRequest) {
    BidResult result;
    result.succeeded = co_await Reach(bidding);
    result.text = result.succeeded ? "local bid" : "no bid";
    co_return result;
}

Task<std::string> LocalAdvertising::UpdateConsentInformation(ConsentRequest) {
    const bool updated = co_await Reach(consent);
    co_return updated ? "" : "The consent information could not be updated";
}

Task<std::string> LocalAdvertising::ShowConsentFormIfRequired() {
    auto& stored = Global<StoredSettings>();
    const std::string& region = Global<Settings>().Text("ads.region");
    // The key's presence counts, not its value: a refusal is stored as 0 and is not asked again
    // until ResetConsentInformation deletes it.
    if ((region.empty() || region == "EEA") && !stored.HasKey(kConsentKey)) {
        const Task<bool> form = consentForm.Ask({});
        const bool personalised = co_await form;
        stored.SetInt(kConsentKey, personalised);
    }
    co_return "";
}

void LocalAdvertising::ResetConsentInformation() {
    Global<StoredSettings>().DeleteKey(kConsentKey);
}

}  // namespace platform
