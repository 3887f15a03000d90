#pragma once

#include "core/model/level_range.h"
#include "core/tables/region_file.h"

namespace vantorel {

/// One row of the restaurants table.
struct RestaurantData {
    /// A RestaurantId, which pairs the row with its entry in RestaurantsConfig.
    int id = 0;
    /// The scene's name, which also identifies the restaurant in keys and tables.
    std::string name;
    int levelsCount = 0;
    std::string csvName;
    std::string sceneName;
    std::string titleLocalizationKey;
};

/// Gem prices of going on after a failed level, by bands of levels.
class RestaurantContinueCosts {
public:
    void SetData(const std::vector<CsvRow>& data);
    // The first band that holds the level answers; std::out_of_range when none does.
    int GetBoosterCost(int level) const { return GetDataForLevel(level).BoosterCost; }
    int GetSecondChanceCost(int level) const { return GetDataForLevel(level).SecondChanceCost; }

private:
    struct Row {
        LevelRange levels;
        int BoosterCost;
        int SecondChanceCost;
    };

    const Row& GetDataForLevel(int level) const;

    std::vector<Row> rows;
};

/// The general file. Features reach the regions that have no field here through Region and Table.
struct GeneralCSV : RegionFile<GeneralCSV> {
    /// Throws FormatError for a missing region or a malformed table.
    static GeneralCSV Parse(std::string_view text);

    /// In play order.
    std::vector<RestaurantData> Restaurants;
    vantorel::RestaurantContinueCosts RestaurantContinueCosts;
    SimpleCsvDictionary GeneralData;
};

}  // namespace vantorel
