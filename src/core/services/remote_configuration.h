#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"
#include "platform/flat_json.h"

namespace vantorel {

/// Two to four dotted whole numbers, compared one by one; those left out count as 0.
struct Version {
    /// Throws FormatError.
    static Version Parse(std::string_view text);
    auto operator<=>(const Version&) const = default;

    std::array<int, 4> parts{};
};

/// The values that the maker can change without an update: assets/config/remote_defaults.json, overlaid with the
/// fetched document. Applying them fills ComboSettings, BoostersModel, AdsSettings and AppConfig. A document with a
/// mistake in it changes nothing at all. Reached as `Global<RemoteConfiguration>()`.
class RemoteConfiguration : public Owner {
public:
    /// Applies the built-in defaults. Throws for a mistake in them.
    RemoteConfiguration();

    /// Applies what an earlier run fetched, then fetches anew and applies that. Ends when the service has answered.
    Task<> InitRemoteConfig();

    /// The oldest version of the game that may still run.
    const std::string& UpdateAppVersion() const { return values.at("game_update_version"); }
    bool IsUpdateRequired() const;
    /// The minutes of unlimited lives that are given as a reward.
    int InfinieLivesTimeInMinutes() const;
    /// Whether opening the jobs menu shows an interstitial.
    bool GetFirebaseInterstitial() const;
    /// How long the in-app panel's discount and the no-ads offer last.
    double StoreOffersDays() const;
    double NoAdsOfferDays() const;
    /// The least minutes between two cross-promotions in the shop.
    double GetXPromoV2Time() const;
    /// The wins between two full-screen cross-promotions; 0 for never.
    int GetXPromoV2Trigger() const;

    /// After a fetched document has been applied.
    Signal<> FetchCompleated;

private:
    bool TryUpdateConfig(const platform::FlatJson& remoteValues);
    void UpdateConfig(platform::FlatJson newValues);

    platform::FlatJson defaults;
    platform::FlatJson values;
    Version oldestVersion;
};

}  // namespace vantorel
