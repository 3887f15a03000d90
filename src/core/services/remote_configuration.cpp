/*
 * Holds a flat set of keys and texts and hands its parsed sections to the global models. The
 * constructor applies the built-in defaults; InitRemoteConfig then applies the service's stored
 * values and, after a successful fetch, the new ones. Both remote passes go through
 * TryUpdateConfig, which fills gaps from the defaults and turns an exception into a log entry. The
 * getters parse their key anew at each call, so they follow whichever set was applied last.
 */
#include "core/services/remote_configuration.h"

#include "core/model/quests_model.h"

#include "core/model/ads_settings.h"
#include "core/model/app_model.h"
#include "core/model/boosters_model.h"
#include "core/model/chest_challenge_config.h"
#include "core/model/combo_settings.h"
#include "core/model/xpromo_campaigns.h"
#include "core/tables/app_config.h"
#include "core/tables/csv.h"
#include "core/text/parse.h"
#include "engine/assets/asset_files.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "platform/device.h"
#include "platform/remote_config.h"

namespace vantorel {
namespace {

using platform::FlatJson;

// Text that is not a boolean counts as false, but at() still requires the key to be present.
bool FlagOf(const FlatJson& values, const std::string& key) {
    return TryParseBool(values.at(key)).value_or(false);
}

double NumberOf(const FlatJson& values, const std::string& key) {
    return TryParseDouble(values.at(key)).value_or(0);
}

AdsSettings ReadAdsSettings(const FlatJson& values) {
    // This value is itself a JSON document kept as text, so it is parsed a second time. The result
    // is not const because operator[] may have to insert a missing key.
    FlatJson interstitial = platform::ParseFlatJson(values.at("interstitialAd"));
    return {
        .WaitingTime = TryParseFloat(interstitial["AdWaitingTime"]).value_or(0),
        .StartsAtLevel = ToInt(interstitial["AdStartingLevel"]),
        .DailyLimit = ToInt(interstitial["ShowPerDay"]),
        .ContinueLevelWithAds = FlagOf(values, "fail_and_continue_ads"),
        .InterstitialPlayFlag = FlagOf(values, "KTV508_interstitial_play_flag"),
    };
}

}  // namespace

// Missing pieces stay 0, so "1.4" becomes {1, 4, 0, 0} and equals "1.4.0". "7" has too few pieces
// and "1.x.3" stops at its second; both throw.
Version Version::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ".");
    Version version;
    // Checking the count first keeps the loop from writing past the four parts.
    bool valid = pieces.size() >= 2 && pieces.size() <= version.parts.size();
    for (std::size_t i = 0; valid && i < pieces.size(); ++i) {
        // The -1 lets text that is no number and a negative number fail the same test.
        version.parts[i] = TryParseInt(pieces[i]).value_or(-1);
        valid = version.parts[i] >= 0;
    }
    if (!valid) throw FormatError(fmt::format("\"{}\" is not a version number", text));
    return version;
}

RemoteConfiguration::RemoteConfiguration() {
    constexpr auto kFile = "config/remote_defaults.json";
    Reading(kFile, [&] {
        defaults = platform::ParseFlatJson(ReadAsset(kFile));
        // Passes a copy, since UpdateConfig moves from its argument and the defaults are needed
        // again for each later merge.
        UpdateConfig(defaults);
    });
}

Task<> RemoteConfiguration::InitRemoteConfig() {
    auto& service = Global<platform::RemoteConfig>();
    // Puts the stored values in force before the wait for the network. The result can be ignored:
    // on failure the built-in defaults stay applied.
    TryUpdateConfig(service.Values());
    Log("Fetching data...");
    const bool fetched = co_await service.Fetch();
    Log("{}", fetched ? "Fetch completed successfully!" : "Fetch encountered an error.");
    // Listeners hear only of a fetch that both succeeded and was applied, not of the stored values
    // applied above.
    if (fetched && TryUpdateConfig(service.Values())) FetchCompleated.Publish();
}

bool RemoteConfiguration::IsUpdateRequired() const {
    // Parts are compared as numbers from the left: 1.9 is older than 1.10, although as text it
    // would sort after it.
    return Version::Parse(platform::Device::AppVersion()) < oldestVersion;
}

// Only the three exact texts count; another one, such as "45m", gives 0.
int RemoteConfiguration::InfinieLivesTimeInMinutes() const {
    const std::string& duration = values.at("KTV508_play");
    if (duration == "15m") return 15;
    if (duration == "30m") return 30;
    return duration == "1h" ? 60 : 0;
}

bool RemoteConfiguration::GetFirebaseInterstitial() const {
    return FlagOf(values, "KTV508_interstitial_play");
}

double RemoteConfiguration::GetXPromoV2Time() const {
    return NumberOf(values, "KTV508_XPromo_time");
}

int RemoteConfiguration::GetXPromoV2Trigger() const {
    return TryParseInt(values.at("KTV508_v2_trigger_xpromo")).value_or(0);
}

double RemoteConfiguration::StoreOffersDays() const {
    return NumberOf(values, "KTV508_StoreOffers");
}

double RemoteConfiguration::NoAdsOfferDays() const {
    return NumberOf(values, "KTV508_NoAdsOffer");
}

bool RemoteConfiguration::TryUpdateConfig(const FlatJson& remoteValues) {
    FlatJson merged = remoteValues;
    // insert leaves keys that are already there alone, so remote values win. Remote {a: 5} with
    // defaults {a: 1, b: 2} gives {a: 5, b: 2}.
    merged.insert(defaults.begin(), defaults.end());
    try {
        UpdateConfig(std::move(merged));
        return true;
    } catch (const std::exception& error) {
        LogError("The remote configuration is ignored: {}", error.what());
        return false;
    }
}

void RemoteConfiguration::UpdateConfig(FlatJson newValues) {
    // Everything is read before anything is changed.
    const BoostersModel boosters = BoostersModel::Read(newValues.at("boostsSettings"));
    // A booster without a row would otherwise throw much later, in the middle of a level.
    for (const BoostType type : EnumValues<BoostType>()) boosters.GetUnlockLevel(type);
    const ComboSettings combo = ComboSettings::Read(newValues.at("comboSettings"));
    const AdsSettings ads = ReadAdsSettings(newValues);
    const ChestChallengeConfig chestChallenge = ChestChallengeConfig::Read(newValues.at("chestchallenge"));
    const RemoteQuestsData quests = RemoteQuestsData::Read(newValues.at("generalQuests"));
    const XPromoConfig xpromo{
        .currentCampaign = newValues.at("KTV508_current_campaign"),
        .campaigns = XPromoCampaignsData::Read(newValues.at("KTV508_xpromo_campaigns")),
        .currentV2Campaign = newValues.at("KTV508_v2_current_campaign"),
        .v2Campaigns = XPromoV2CampaignsData::Read(newValues.at("KTV508_v2_xpromo_campaigns")),
    };
    // Belongs with the reading steps: Parse throws before the member is assigned, so a malformed
    // version leaves the old one in place and the models below untouched.
    oldestVersion = Version::Parse(newValues.at("game_update_version"));

    Global<BoostersModel>() = boosters;
    Global<ComboSettings>() = combo;
    Global<AdsSettings>() = ads;
    Global<AppModel>().ChestChallengeConfig = chestChallenge;
    Global<QuestsModel>().SetGeneralQuests(quests);
    Global<XPromoConfig>() = xpromo;
    Global<AppConfig>().SetCSVSubfolder(newValues.at("FolderPath"));
    // Must come last, because the lines above still read from newValues, which is emptied here.
    values = std::move(newValues);
}

}  // namespace vantorel
