/*
 * Builds the table of unlock levels from remote JSON and answers from it whether a booster can be
 * used yet. Read translates each row's remote name into a BoostType, and IsUnlocked compares the
 * table's level with the player's progress.
 */
#include "core/model/boosters_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/model/progress.h"
#include "core/save/json_node.h"
#include "core/text/parse.h"

namespace vantorel {
namespace {

/// What the remote configuration calls the boosters, in the order of BoostType.
constexpr std::array<std::string_view, 9> kRemoteNames{"additionaltime", "additionalcustomers", "secondchance",
                                                       "serveall",       "fillwaiterstime",     "burnproofer",
                                                       "pricedoubler",   "instantcook",         "easycombo"};

BoostType FromRemoteName(std::string_view name) {
    const auto found = std::ranges::find(kRemoteNames, name);
    if (found == kRemoteNames.end()) throw FormatError(fmt::format("Unknown boost type \"{}\"", name));
    // The position in the list is the enum's value, so both must keep the same order:
    // "burnproofer" is at index 5 and becomes the BoostType of value 5.
    return static_cast<BoostType>(found - kRemoteNames.begin());
}

}  // namespace

BoostersModel BoostersModel::Read(std::string_view json) {
    BoostersModel model;
    const JsonNode rows = ParseJsonText(json);
    for (const JsonNode& row : rows.Children()) {
        // emplace leaves an existing key alone, which is why a booster's first row wins.
        model.unlockLevels.emplace(FromRemoteName(row.TextOf("boost type")), ToInt(row.TextOf("unlock level")));
    }
    return model;
}

int BoostersModel::GetUnlockLevel(BoostType boostType) const {
    const auto row = unlockLevels.find(boostType);
    if (row == unlockLevels.end()) throw std::out_of_range("No unlock level for " + EnumName(boostType));
    return row->second;
}

bool BoostersModel::IsUnlocked(BoostType boostType) const {
    // The unlock level itself counts: with 10 in the table, a next level of 10 passes and 9 does
    // not.
    return Progress::NextLevel() >= GetUnlockLevel(boostType);
}

}  // namespace vantorel
