#pragma once

#include "core/tables/region_file.h"

namespace vantorel {

struct RestaurantEquipmentData {
    /// Equipment name to the level from which it is in the kitchen.
    TextMap<int> EquipmentUnlockLevels;
};

/// One restaurant's file. Features make their own tables of its regions with Table.
struct RestaurantCSV : RegionFile<RestaurantCSV> {
    /// Throws FormatError for a missing region or a malformed table. An empty text gives empty tables.
    static RestaurantCSV Parse(std::string_view text);

    std::string Orders;
    std::string Levels;
    std::string TeamUpgrades;
    std::string TimerValueOfElement;
    std::string UpgradeOfElements;
    RestaurantEquipmentData EquipmentData;
    /// The station timer table: the first two cells of every row of the two texts above.
    SimpleCsvDictionary ElementTimerData;
    /// UpgradeOfElements, by row name and column.
    VerticalCsvDictionary CookingItemsData;
};

}  // namespace vantorel
