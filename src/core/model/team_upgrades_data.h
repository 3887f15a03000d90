#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace vantorel {

struct RestaurantCSV;

struct WaiterStats {
    /// Seconds added to every customer's patience.
    float WaitTime = 0;
    /// The tip of every customer served.
    int CoinsEarn = 0;
};

struct TeamUpgradeData {
    int level = 0;
    /// Coins to buy this level from the one below.
    int cost = 0;
    /// The restaurant's level, counted from 1, from which it is recommended.
    int recommendedLevel = 0;
    WaiterStats stats;
};

/// A restaurant's team levels: `model.RestaurantCSV.Table<TeamUpgradesData>()`.
struct TeamUpgradesData {
    /// Throws FormatError for a malformed table.
    static TeamUpgradesData Read(const RestaurantCSV& file);

    /// The first row of that level; throws std::out_of_range when there is none.
    const TeamUpgradeData& Row(int level) const;
    int GetMaxTeamUpgradeLevel() const;

    std::vector<TeamUpgradeData> teamData;
};

/// What the team level that the player has bought in this restaurant gives. Its table must be the loaded one.
WaiterStats CurrentTeamStats(std::string_view restaurant);

}  // namespace vantorel
