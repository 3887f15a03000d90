#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/date_time.h"

namespace vantorel {
enum class BoostType;
enum class TutorialType;
}  // namespace vantorel

/// The saved values that several features share, so that each key and default is written once.
namespace vantorel::DataUtils {

/// The player's name; kGuestName for one who gave none.
std::string GetPlayerName();
inline constexpr std::string_view kGuestName = "Guest";
/// The name as the player reads it: kGuestName, in the language of the game.
std::string PlayerNameToShow();
/// Room tasks done in total.
int GetTaskCount(int defaultCount = 0);
void SetTaskCount(int newCount);
/// Counts one more renovation task done.
void CountTaskDone();
/// Whether the lobby's camera and head chef have saved positions.
bool IsDataSaved();

bool GetTutorialShown(TutorialType type, bool defaultState = false);
void SetTutorialShown(TutorialType type, bool newState);
bool IsLobbyTutorialCompleted();
void SetLobbyTutorialState(bool isCompleted);
bool GetUserProcessedAfterGameOverhaul();
void SetUserProcessedAfterGameOverhaul(bool value);
bool GetIsUserOld();
void SetUserOld(bool newUserOld);
bool GetUserOldKeyPresent();
bool HasUserPurchaseAnything();
void SetUserHasPurchaseAnything(bool hasPurchase);
bool GetAutoClickStatus();
bool GetEquipmentParticlesShown(std::string_view key);
void SetEquipmentParticlesShown(std::string_view key, bool state);

std::string GetBoostCountKey(BoostType boost);
int GetBoostAmount(BoostType boost, int defaultAmount = 0);
void SetBoostAmount(BoostType boost, int amount);
bool GetIsBoostGiven(BoostType boost);
void SetGiftedBoost(BoostType boost, bool isGifted);

int GetTeamUpgradeLevel(std::string_view restaurant, int defaultLevel = 0);
void SetTeamUpgradeLevel(std::string_view restaurant, int level);
float GetTeamSpeedValue(std::string_view restaurant, float defaultSpeed);
bool IsTeamGroupLevelUsed(std::string_view restaurant, bool defaultValue = false);
void SetTeamGroupLevelUsed(std::string_view restaurant, bool isGroup);
/// `character` is the name of a CharacterType.
int GetCharacterUpgradesLevel(std::string_view character, std::string_view restaurant, int defaultValue = 0);
void SetCharacterUpgradeLevel(std::string_view character, std::string_view restaurant, int value);

// Times kept as JsonDateTime.
/// An absent or unreadable value gives now plus `defaultDaysOffset` days.
DateTime GetDateTime(std::string_view key, int defaultDaysOffset = 0);
/// The time kept under `key`, or none. One that does not read is logged, kept aside under the key followed by
/// ".damaged" and removed, so that what it timed starts afresh.
std::optional<DateTime> TakeDateTime(std::string_view key);
void SetDateTime(std::string_view key, DateTime time);
DateTime GetLastIngameActivity();
void SetLastIngameActivity(DateTime time);
/// When the happy hours last gave their gift. Missing or unreadable, it becomes a day ago.
DateTime GetHappyHoursGiftReached();
void SetHappyHoursGiftReached(DateTime time);
/// The end of a booster's unlimited period. An absent or unreadable value is replaced by now.
DateTime GetUnlimitedBoost(std::string_view key);
void SetUnlimitedBoost(std::string_view key, DateTime end);

}  // namespace vantorel::DataUtils
