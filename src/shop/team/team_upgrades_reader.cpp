/*
 * Turns the restaurant's team upgrade settings into typed rows. Columns are found by their header
 * names, so their order is free and extra ones are ignored, but a missing one stops the reading
 * with a FormatError.
 */
#include <algorithm>

#include "level/config/restaurant_csv.h"
#include "shop/team/team_upgrades_data.h"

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
        // The highest index used sets the shortest row allowed: if it is 4, a row needs at least 5
        // cells. Checking it once here keeps all the cell accesses below in range.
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

}  // namespace vantorel
