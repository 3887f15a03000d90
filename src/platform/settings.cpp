/*
 * Holds the text of each setting and checks it against the table's kind on the way in. The
 * constructor fills in the defaults, FromFile lays a file's values over them through Set, and the
 * getters convert the text when asked. Since Set refuses a value of the wrong kind, the getters
 * can rely on the text.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/files.h"
#include "platform/flat_json.h"
#include "platform/settings_table.h"
#include "platform/url_opener.h"

namespace platform {
namespace {

constexpr double kLargestNumber = 1e9;

const SettingInfo& Find(std::string_view name) {
    const auto found = std::ranges::find(kSettingsTable, name, &SettingInfo::name);
    if (found == std::end(kSettingsTable)) throw std::runtime_error("unknown setting " + QuoteJson(name));
    return *found;
}

// The whole text must be a number in range: "10s", "-1" and "" give nothing. "nan" fails both
// comparisons and so is refused too.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error == std::errc() && end == text.end() && value >= 0 && value <= kLargestNumber) return value;
    return std::nullopt;
}

/// What a setting of this kind must be, if `value` is not that.
std::string_view Requirement(SettingKind kind, std::string_view value) {
    // An empty result means that the value will do. Text has no check and falls through to it.
    if (kind == SettingKind::Flag && value != "true" && value != "false") return "true or false";
    if (kind == SettingKind::Number && !ParseNumber(value)) return "a number from 0 to 1000000000";
    if (kind == SettingKind::Url && !value.empty() && !IsWebUrl(value)) return "an http:// or https:// address";
    const bool isBehaviour = value == "ok" || value == "fail" || value == "stall" || ParseNumber(value);
    if (kind == SettingKind::Behaviour && !isBehaviour) return "ok, fail, stall or a delay in seconds";
    return {};
}

}  // namespace

Settings::Settings() {
    for (const SettingInfo& setting : kSettingsTable) values[setting.name] = setting.initial;
}

Settings Settings::FromFile(const std::string& path) {
    try {
        const auto text = ReadWholeFile(path, kSmallFileLimit);
        if (!text) throw std::runtime_error(std::strerror(ENOENT));
        Settings settings;
        // One bad entry throws and drops the whole object, so no half-applied settings come out.
        for (const auto& [name, value] : ParseFlatJson(*text)) settings.Set(name, value);
        return settings;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("settings file {}: {}", path, error.what()));
    }
}

const std::string& Settings::Text(std::string_view name) const {
    return values.at(Find(name).name);
}

bool Settings::Flag(std::string_view name) const {
    return Text(name) == "true";
}

double Settings::Number(std::string_view name) const {
    // For a Behaviour that is a word, such as "ok", this throws; ServiceScript compares the words
    // first.
    return ParseNumber(Text(name)).value();
}

void Settings::Set(std::string_view name, std::string_view value) {
    const SettingInfo& setting = Find(name);
    const std::string_view requirement = Requirement(setting.kind, value);
    if (!requirement.empty()) throw std::runtime_error(fmt::format("\"{}\" must be {}", name, requirement));
    // The map keeps only a view of its key, so it must be the table's name, which lasts, and not
    // the caller's, which may be gone after the call.
    values[setting.name] = value;
}

}  // namespace platform
