/*
 * Converts the two saved records of the chest challenge to JSON text and back. Reading is strict:
 * the helpers check the root, the presence of each member and its type, and throw FormatError at
 * the first mismatch, so a caller gets a complete record or none.
 */
#include "events/chest/chest_challenge_state.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "core/save/date_time_json.h"
#include "core/text/parse.h"

namespace vantorel {
namespace {

using Json = nlohmann::json;

Json Parse(std::string_view text) {
    // With exceptions turned off, broken text gives a discarded value. That is no object either,
    // so the one check below covers both bad syntax and a wrong root such as an array.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) throw FormatError("the saved chest challenge is no JSON object");
    return json;
}

const Json& Member(const Json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end()) throw FormatError(fmt::format("the saved chest challenge lacks \"{}\"", name));
    return *found;
}

int Count(const Json& json, const char* name) {
    const Json& value = Member(json, name);
    // The range is tested in 64 bits before narrowing to int. A value such as 3.0 is refused as
    // well, since the parser stores it as a floating-point number.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
        value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        throw FormatError(fmt::format("the saved chest challenge's \"{}\" is no whole count", name));
    }
    return value.get<int>();
}

DateTime Date(const Json& json, const char* name) {
    const Json& value = Member(json, name);
    const auto date = JsonDateTime::FromNode(value);
    if (!date) throw FormatError(fmt::format("the saved chest challenge's \"{}\" is no date", name));
    return *date;
}

}  // namespace

// The member names must match those in FromJson letter for letter, "LastShowdCollectable"
// included. If only one side is changed, records already written no longer load.
std::string ChallengeProgressData::ToJson() const {
    return Json{{"EndTime", JsonDateTime::ToNode<Json>(EndTime)},
                {"CurrentCollectables", CurrentCollectables},
                {"CurrentStep", CurrentStep},
                {"ClaimedRewards", ClaimedRewards},
                {"LastShowdCollectable", LastShownCollectable}}
        .dump();
}

ChallengeProgressData ChallengeProgressData::FromJson(std::string_view text) {
    const Json json = Parse(text);
    return {.EndTime = Date(json, "EndTime"),
            .CurrentCollectables = Count(json, "CurrentCollectables"),
            .CurrentStep = Count(json, "CurrentStep"),
            .ClaimedRewards = Count(json, "ClaimedRewards"),
            .LastShownCollectable = Count(json, "LastShowdCollectable")};
}

std::string NextChallengeData::ToJson() const {
    return Json{{"NextChallengeDate", JsonDateTime::ToNode<Json>(NextChallengeDate)},
                {"NextChallengeLevel", NextChallengeLevel}}
        .dump();
}

NextChallengeData NextChallengeData::FromJson(std::string_view text) {
    const Json json = Parse(text);
    return {.NextChallengeDate = Date(json, "NextChallengeDate"),
            .NextChallengeLevel = Count(json, "NextChallengeLevel")};
}

}  // namespace vantorel
