/*
 * Holds the save in memory as one JSON tree, plus a flag that marks it changed. Getters fetch a
 * key's text and parse it, treating empty text as absent; typed setters format their value and end
 * in SetString, which limits counts and raises the flag. SetDataJson swaps in a whole tree, so
 * Migrate, which edits the tree it is given and not the store, has to run on that tree beforehand.
 */
#include "core/save/gprefs.h"

#include <algorithm>

#include "core/catalog/boost_type.h"
#include "core/save/json_node.h"
#include "core/save/save_keys.h"
#include "core/save/stored_keys.h"
#include "core/text/parse.h"
#include "engine/runtime/global.h"

namespace vantorel::GPrefs {
namespace {

struct Store {
    JsonNode root;
    bool isDirty = false;
};

std::string_view TextOf(std::string_view key) {
    return Global<Store>().root.TextOf(key);
}

// A filled new key wins: old 5 and new 2 leave 2, old 5 alone becomes 5, and neither gives 0.
void MigrateKey(JsonNode& data, std::string_view oldKey, std::string_view newKey) {
    if (data.TextOf(newKey).empty()) {
        data.Set(newKey, data.TextOf(oldKey).empty() ? JsonNode::Leaf("0") : *data.Find(oldKey));
    }
    data.Remove(oldKey);
}

/// A save can hold any number; play goes on from one within what the game itself would store.
void ClampCounts(JsonNode& data) {
    for (size_t i = 0; i < data.Children().size(); ++i) {
        const JsonNode& value = data.Children()[i];
        if (value.GetKind() != JsonNode::Kind::Leaf) continue;
        if (auto clamped = ClampedCount(data.KeyAt(i), value.Text())) {
            // The key is copied because Set changes the tree that KeyAt reads from.
            data.Set(std::string(data.KeyAt(i)), JsonNode::Leaf(std::move(*clamped)));
        }
    }
}

std::string PanTimerKey(std::string_view burgerItem) {
    return std::string(burgerItem) + "_rewardedTimer";
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    const auto text = TextOf(key);
    return text.empty() ? defaultValue : ToInt(text);
}

float GetFloat(std::string_view key, float defaultValue) {
    const auto text = TextOf(key);
    return text.empty() ? defaultValue : TryParseFloat(text).value_or(0);
}

// The default is only for empty text; other text that does not parse reads as true, where GetFloat
// gives 0.
bool GetBool(std::string_view key, bool defaultValue) {
    const auto text = TextOf(key);
    return text.empty() ? defaultValue : TryParseBool(text).value_or(true);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const auto text = TextOf(key);
    return std::string(text.empty() ? defaultValue : text);
}

std::optional<DateTime> FindDateTime(std::string_view key) {
    return TryParseDateTime(TextOf(key));
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    return FindDateTime(key).value_or(defaultValue);
}

void SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void SetFloat(std::string_view key, float value) {
    SetString(key, FloatText(value));
}

void SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

void SetString(std::string_view key, std::string_view value) {
    std::string text = ClampedCount(key, value).value_or(std::string(value));
    Global<Store>().root.Set(key, JsonNode::Leaf(std::move(text)));
    SetDirty(true);
}

void SetDateTime(std::string_view key, DateTime time) {
    SetString(key, GeneralText(time));
}

// Only a stored 1 counts as claimed. It is written before returning, so the caller must act on a
// true result.
bool ClaimOnce(std::string_view key) {
    if (GetInt(key) == 1) return false;
    SetInt(key, 1);
    return true;
}

// Never negative: a time that is past, absent or unreadable gives zero.
TimeSpan TimeUntil(std::string_view key) {
    const DateTime now = Now();
    return std::max(GetDateTime(key, now), now) - now;
}

bool HasKey(std::string_view key) {
    return !TextOf(key).empty();
}

void DeleteKey(std::string_view key) {
    if (!HasKey(key)) return;
    Global<Store>().root.Remove(key);
    SetDirty(true);
}

bool IsDirty() {
    return Global<Store>().isDirty;
}

void SetDirty(bool dirty) {
    Global<Store>().isDirty = dirty;
}

const JsonNode& AllGameData() {
    return Global<Store>().root;
}

void SetDataJson(JsonNode data, bool markDirty) {
    if (data.GetKind() != JsonNode::Kind::Object) throw FormatError("The saved data is not an object");
    ClampCounts(data);
    // An agreement already held outlives a load that lacks one, and must be copied before the
    // store is replaced below.
    if (HasKey(SaveKeys::Agreement) && data.TextOf(SaveKeys::Agreement).empty()) {
        data.Set(SaveKeys::Agreement, *AllGameData().Find(SaveKeys::Agreement));
    }
    Global<Store>() = {std::move(data), markDirty};
}

void Migrate(JsonNode& data) {
    MigrateKey(data, "WaiterTimeRefill", BoostCountKey(BoostType::RefillTime));
    MigrateKey(data, "ServeAll", BoostCountKey(BoostType::ServeAll));
}

// Saves the end time in whole seconds: 10:00:00.7 plus 30 s is stored as 10:00:30.
void StartPanTimer(std::string_view burgerItem, TimeSpan length) {
    SetDateTime(PanTimerKey(burgerItem), Now() + length);
}

// A pan whose timer was never started counts as finished too.
bool IsPanTimerFinished(std::string_view burgerItem) {
    return TimeUntil(PanTimerKey(burgerItem)) == TimeSpan::zero();
}

}  // namespace vantorel::GPrefs
