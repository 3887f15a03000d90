#include "core/save/data_utils.h"

#include "core/catalog/boost_type.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/save/saved_record.h"
#include "core/save/tutorial_type.h"
#include "engine/text/localization.h"

namespace vantorel::DataUtils {
namespace {

constexpr auto kTaskCount = "TotalTasks";
constexpr auto kLobbyTutorial = "lobbyTutorialCompleted";
constexpr auto kProcessedAfterOverhaul = "UserAlreadyProcessedAfterGameOverhaulPrefKey";
constexpr auto kUserOld = "IsUserOld";
constexpr auto kAutoClickKey = "AutoClickCheat";

std::string HappyHoursGiftKey() {
    // Built by appending: g++ 12 at -O1 mistakes the sum of two temporaries for an overflow.
    std::string key(SaveKeys::HappyHours);
    key += SaveKeys::AsGift;
    return key;
}

std::string TutorialKey(TutorialType type) {
    return "Tutorial" + EnumName(type);
}

std::string GiftKey(BoostType boost) {
    return EnumName(boost) + SaveKeys::AsGift;
}

std::string TeamKey(std::string_view restaurant, std::string_view word = "") {
    return fmt::format("{}_{}{}", restaurant, SaveKeys::Team, word);
}

std::string CharacterKey(std::string_view character, std::string_view restaurant) {
    return fmt::format("{}{}_{}", character, SaveKeys::UpgradesLevel, restaurant);
}

std::optional<DateTime> StoredTime(std::string_view key) {
    return JsonDateTime::FromJson(GPrefs::GetString(key));
}

}  // namespace

int GetHeartsCount() {
    return GPrefs::GetInt(SaveKeys::ConstantHearts);
}

std::string GetPlayerName() {
    return GPrefs::GetString(SaveKeys::PlayerName, kGuestName);
}

std::string PlayerNameToShow() {
    std::string name = GetPlayerName();
    return name == kGuestName ? Translate("player_guest") : name;
}

int GetPiggyBankCoins() {
    return GPrefs::GetInt(SaveKeys::PiggyBank);
}

void SetPiggyBankCoins(int amount) {
    GPrefs::SetInt(SaveKeys::PiggyBank, amount);
}

int GetTaskCount(int defaultCount) {
    return GPrefs::GetInt(kTaskCount, defaultCount);
}

void SetTaskCount(int newCount) {
    GPrefs::SetInt(kTaskCount, newCount);
}

void CountTaskDone() {
    CountUp(kTaskCount);
}

bool IsDataSaved() {
    return GPrefs::GetString(SaveKeys::DataSaved) == "true";
}

bool GetTutorialShown(TutorialType type, bool defaultState) {
    return GPrefs::GetBool(TutorialKey(type), defaultState);
}

void SetTutorialShown(TutorialType type, bool newState) {
    GPrefs::SetBool(TutorialKey(type), newState);
}

bool IsLobbyTutorialCompleted() {
    return GPrefs::GetBool(kLobbyTutorial);
}

void SetLobbyTutorialState(bool isCompleted) {
    GPrefs::SetBool(kLobbyTutorial, isCompleted);
}

bool GetUserProcessedAfterGameOverhaul() {
    return GPrefs::GetBool(kProcessedAfterOverhaul);
}

void SetUserProcessedAfterGameOverhaul(bool value) {
    GPrefs::SetBool(kProcessedAfterOverhaul, value);
}

bool GetIsUserOld() {
    return GPrefs::GetBool(kUserOld);
}

void SetUserOld(bool newUserOld) {
    GPrefs::SetBool(kUserOld, newUserOld);
}

bool GetUserOldKeyPresent() {
    return GPrefs::HasKey(kUserOld);
}

bool HasUserPurchaseAnything() {
    return GPrefs::GetBool(SaveKeys::HasUserPurchasedAnything);
}

void SetUserHasPurchaseAnything(bool hasPurchase) {
    GPrefs::SetBool(SaveKeys::HasUserPurchasedAnything, hasPurchase);
}

bool GetAutoClickStatus() {
    return GPrefs::GetBool(kAutoClickKey);
}

bool GetEquipmentParticlesShown(std::string_view key) {
    return GPrefs::GetInt(key) == 1;
}

void SetEquipmentParticlesShown(std::string_view key, bool state) {
    GPrefs::SetInt(key, state ? 1 : 0);
}

std::string GetBoostCountKey(BoostType boost) {
    return "Boost_" + EnumName(boost);
}

int GetBoostAmount(BoostType boost, int defaultAmount) {
    return GPrefs::GetInt(GetBoostCountKey(boost), defaultAmount);
}

void SetBoostAmount(BoostType boost, int amount) {
    GPrefs::SetInt(GetBoostCountKey(boost), amount);
}

bool GetIsBoostGiven(BoostType boost) {
    return GPrefs::GetBool(GiftKey(boost));
}

void SetGiftedBoost(BoostType boost, bool isGifted) {
    GPrefs::SetBool(GiftKey(boost), isGifted);
}

int GetTeamUpgradeLevel(std::string_view restaurant, int defaultLevel) {
    return GPrefs::GetInt(TeamKey(restaurant, SaveKeys::UpgradesLevel), defaultLevel);
}

void SetTeamUpgradeLevel(std::string_view restaurant, int level) {
    GPrefs::SetInt(TeamKey(restaurant, SaveKeys::UpgradesLevel), level);
}

float GetTeamSpeedValue(std::string_view restaurant, float defaultSpeed) {
    // At a speed of 0, which is how a damaged value reads, no customer would ever arrive.
    const float speed = GPrefs::GetFloat(TeamKey(restaurant, SaveKeys::Speed));
    return speed > 0 ? speed : defaultSpeed;
}

bool IsTeamGroupLevelUsed(std::string_view restaurant, bool defaultValue) {
    return GPrefs::GetBool(TeamKey(restaurant), defaultValue);
}

void SetTeamGroupLevelUsed(std::string_view restaurant, bool isGroup) {
    GPrefs::SetBool(TeamKey(restaurant), isGroup);
}

int GetCharacterUpgradesLevel(std::string_view character, std::string_view restaurant, int defaultValue) {
    return GPrefs::GetInt(CharacterKey(character, restaurant), defaultValue);
}

void SetCharacterUpgradeLevel(std::string_view character, std::string_view restaurant, int value) {
    GPrefs::SetInt(CharacterKey(character, restaurant), value);
}

DateTime GetDateTime(std::string_view key, int defaultDaysOffset) {
    return StoredTime(key).value_or(Now() + std::chrono::days(defaultDaysOffset));
}

std::optional<DateTime> TakeDateTime(std::string_view key) {
    return ReadSaved(key, "what it timed", JsonDateTime::FromJson);
}

void SetDateTime(std::string_view key, DateTime time) {
    GPrefs::SetString(key, JsonDateTime::ToJson(time));
}

DateTime GetHappyHoursGiftReached() {
    const std::string key = HappyHoursGiftKey();
    if (const std::optional<DateTime> stored = TakeDateTime(key)) return *stored;
    const DateTime dayAgo = Now() - std::chrono::days(1);
    SetDateTime(key, dayAgo);
    return dayAgo;
}

void SetHappyHoursGiftReached(DateTime time) {
    SetDateTime(HappyHoursGiftKey(), time);
}

DateTime GetLastIngameActivity() {
    return GetDateTime(SaveKeys::LastGameClosedTime);
}

void SetLastIngameActivity(DateTime time) {
    SetDateTime(SaveKeys::LastGameClosedTime, time);
}

DateTime GetUnlimitedBoost(std::string_view key) {
    if (const auto end = StoredTime(key)) return *end;
    const DateTime now = Now();
    SetDateTime(key, now);
    return now;
}

void SetUnlimitedBoost(std::string_view key, DateTime end) {
    SetDateTime(key, end);
}

}  // namespace vantorel::DataUtils
