/*
 * Looks up team upgrades by the level written in each row, not by position, so the rows may stand
 * in any order.
 */
#include "shop/team/team_upgrades_data.h"

#include <algorithm>

#include "core/save/data_utils.h"
#include "engine/runtime/global.h"
#include "level/config/app_model.h"

namespace vantorel {

// Throws if no row has that level; of two rows with the same level, the first wins.
const TeamUpgradeData& TeamUpgradesData::Row(int level) const {
    const auto row = std::ranges::find(teamData, level, &TeamUpgradeData::level);
    if (row == teamData.end()) throw std::out_of_range("No team upgrade of level " + std::to_string(level));
    return *row;
}

int TeamUpgradesData::GetMaxTeamUpgradeLevel() const {
    // The check for an empty table is needed because std::ranges::max must have at least one
    // element.
    return teamData.empty() ? 0 : std::ranges::max(teamData, {}, &TeamUpgradeData::level).level;
}

WaiterStats CurrentTeamStats(std::string_view restaurant) {
    const auto& table = Global<AppModel>().RestaurantCSV.Table<TeamUpgradesData>();
    return table.Row(DataUtils::GetTeamUpgradeLevel(restaurant)).stats;
}

}  // namespace vantorel
