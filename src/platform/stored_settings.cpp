/*
 * Keeps the values as text in a map and writes the whole map to one file at each change. The typed
 * getters and setters convert to and from that text. When a write fails, `unsaved` stays set and a
 * timer calls Save again until one succeeds, with a last try in the destructor.
 */
#include "platform/stored_settings.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "platform/files.h"
#include "platform/flat_json.h"

namespace platform {
namespace {

constexpr std::string_view kFileName = "device.json";
/// A language and a few switches.
constexpr std::size_t kFileLimit = 64 << 10;
constexpr float kRetrySeconds = 5;

template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
    // The whole text must fit the type: read as an int, "12" gives 12, while "3.5", "12x", "" and
    // a number too large give the fallback.
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

StoredSettings::StoredSettings(Files& files) : files(files) {
    const auto text = files.Read(kFileName, kFileLimit);
    if (!text) {
        // The reason is logged already.
        if (files.Exists(kFileName)) files.RenameAside(kFileName);
        return;
    }
    try {
        values = ParseFlatJson(*text);
    } catch (const std::runtime_error& error) {
        engine::LogError("{} is damaged: {}", kFileName, error.what());
        // Moved away so that the next Save does not write over it. The values stay empty, as the
        // parse threw before the assignment.
        files.RenameAside(kFileName);
    }
}

StoredSettings::~StoredSettings() {
    if (unsaved) files.Write(kFileName, WriteFlatJson(values));
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    return ParseOr(GetString(key), fallback);
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    return ParseOr(GetString(key), fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

void StoredSettings::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::format("{}", value));
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    // While a change is unwritten, even an equal value goes on to try the write again. HasKey
    // matters because a missing key reads as "", and setting "" would otherwise be dropped.
    if (!unsaved && HasKey(key) && GetString(key) == value) return;
    values[std::string(key)] = value;
    Save();
}

void StoredSettings::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) Save();
}

void StoredSettings::Save() {
    // The file holds all the values, so one good write also makes up for the changes that failed
    // before it.
    unsaved = !files.Write(kFileName, WriteFlatJson(values));
    if (unsaved) RetryLater();
}

void StoredSettings::RetryLater() {
    // One timer at a time, however many changes fail while it runs.
    if (std::exchange(retrying, true)) return;
    engine::AfterRealSeconds(this, kRetrySeconds, [this] {
        // Cleared before Save, which may fail and call RetryLater again; that call would otherwise
        // return without a new timer.
        retrying = false;
        if (unsaved) Save();
    });
}

}  // namespace platform
