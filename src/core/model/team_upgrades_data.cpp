/*
 * Parses a restaurant's team upgrade table and looks up what the bought team level gives. Read
 * finds the columns by their exact header names, so their order in the file is free.
 * CurrentTeamStats joins the level saved through TeamLevels with the loaded table.
 */
#include "core/model/team_upgrades_data.h"

#include <algorithm>

#include "core/model/app_model.h"
#include "core/model/team_levels.h"
#include "engine/runtime/global.h"

namespace vantorel {

TeamUpgradesData TeamUpgradesData::Read(const RestaurantCSV& file) {
    const auto table = VerticalCVSData::Read(CsvHelper::SeparateDataToStrings(file.TeamUpgrades));
    const auto column = [&](std::string_view name) {
        const auto found = std::ranges::find(table.keys, name);
        if (found == table.keys.end()) throw FormatError("Wrong header format in team upgrades settings");
        return static_cast<size_t>(found - table.keys.begin());
    };
    const size_t level = column("level");
    const size_t cost = column("cost");
    const size_t tips = column("tips");
    const size_t waitTime = column("wait_time");
    const size_t recommended = column("recommended from level");

    TeamUpgradesData data;
    for (const auto& cells : table.values) {
        // The highest column index decides: with the five columns at 0 to 4, a row needs at least
        // five cells, or the reads below would run past its end.
        if (cells.size() <= std::max({level, cost, tips, waitTime, recommended})) {
            throw FormatError("Wrong data format in team upgrades settings");
        }
        data.teamData.push_back(
            {.level = ParseInt(cells[level]),
             .cost = ParseInt(cells[cost]),
             .recommendedLevel = ParseInt(cells[recommended]),
             .stats = {.WaitTime = ParseFloat(cells[waitTime]), .CoinsEarn = ParseInt(cells[tips])}});
    }
    return data;
}

// The reference points into teamData and holds only until that list changes.
const TeamUpgradeData& TeamUpgradesData::Row(int level) const {
    const auto row = std::ranges::find(teamData, level, &TeamUpgradeData::level);
    if (row == teamData.end()) throw std::out_of_range("No team upgrade of level " + std::to_string(level));
    return *row;
}

int TeamUpgradesData::GetMaxTeamUpgradeLevel() const {
    // Rows may come in any order, so the highest level is searched for. The empty table is handled
    // apart because std::ranges::max needs at least one element.
    return teamData.empty() ? 0 : std::ranges::max(teamData, {}, &TeamUpgradeData::level).level;
}

WaiterStats CurrentTeamStats(std::string_view restaurant) {
    const auto& table = Global<AppModel>().RestaurantCSV.Table<TeamUpgradesData>();
    // With a highest level of 5, a saved 9 reads row 5 and a saved -1 reads row 0. Row still
    // throws when the table has no row for the clamped level.
    return table.Row(std::clamp(TeamLevels::Level(restaurant), 0, table.GetMaxTeamUpgradeLevel())).stats;
}

}  // namespace vantorel
