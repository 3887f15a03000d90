#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/date_time.h"

namespace vantorel {
class JsonNode;
}

/// The save store: all game state, as texts under keys. GPrefsSaveUtility writes it to the save file at the end of
/// any frame in which it changed. A missing key and an empty text both count as absent and give the default.
namespace vantorel::GPrefs {

/// A text that is not a whole number reads as 0, not as the default.
int GetInt(std::string_view key, int defaultValue = 0);
/// A text that is not a number reads as 0, not as the default.
float GetFloat(std::string_view key, float defaultValue = 0);
/// Every text but "false", in any letter case, reads as true.
bool GetBool(std::string_view key, bool defaultValue = false);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
/// Reads a time stored with GeneralText or InvariantText; any other text counts as absent.
std::optional<DateTime> FindDateTime(std::string_view key);
DateTime GetDateTime(std::string_view key, DateTime defaultValue);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);
void SetString(std::string_view key, std::string_view value);
/// Stores it as GeneralText.
void SetDateTime(std::string_view key, DateTime time);

/// True the first time that it is asked about a key, which holds 1 from then on.
bool ClaimOnce(std::string_view key);
/// From now to the time under the key; zero if that has passed or is absent.
TimeSpan TimeUntil(std::string_view key);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

bool IsDirty();
void SetDirty(bool dirty);

const JsonNode& AllGameData();
/// Replaces the whole store with the object `data`. The player's consent is kept when `data` has none.
void SetDataJson(JsonNode data, bool markDirty);
/// Renames the keys of old versions in a tree that is about to become the store.
void Migrate(JsonNode& data);

/// Starts the rewarded temporary upgrade of the first restaurant's item of this name.
void StartPanTimer(std::string_view burgerItem, TimeSpan length);
/// False while that upgrade is running.
bool IsPanTimerFinished(std::string_view burgerItem);

}  // namespace vantorel::GPrefs
