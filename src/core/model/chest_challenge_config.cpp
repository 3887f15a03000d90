/*
 * Reads the chest challenge's settings from a flat JSON object and reports a bad text or a bad
 * member as a FormatError.
 */
#include "core/model/chest_challenge_config.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/text/parse.h"
#include "platform/flat_json.h"

namespace vantorel {
namespace {

int WholeMember(const platform::FlatJson& members, const char* name) {
    const auto found = members.find(name);
    // A missing member and one that is no whole number both end as an empty value, so one check
    // covers them.
    const auto value = found != members.end() ? TryParseInt(found->second) : std::nullopt;
    if (!value) throw FormatError(fmt::format("chestchallenge needs a whole number \"{}\"", name));
    return *value;
}

platform::FlatJson Members(std::string_view json) {
    try {
        return platform::ParseFlatJson(json);
    } catch (const std::runtime_error& error) {
        throw FormatError(fmt::format("chestchallenge is no JSON object: {}", error.what()));
    }
}

}  // namespace

ChestChallengeConfig ChestChallengeConfig::Read(std::string_view json) {
    const platform::FlatJson members = Members(json);
    // Members are read in this order, so when several are bad the error names the first.
    return {.StartsOnLevel = WholeMember(members, "level"),
            .Duration = WholeMember(members, "duration_in_hours"),
            .CooldownTime = WholeMember(members, "cooldown"),
            .CooldownLevels = WholeMember(members, "levels_to_be_played_cooldown")};
}

}  // namespace vantorel
