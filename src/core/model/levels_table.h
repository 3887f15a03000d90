#pragma once

#include <map>
#include <string_view>

#include "core/model/level_data.h"

namespace vantorel {

struct RestaurantCSV;

/// A restaurant's levels: `model.RestaurantCSV.Table<LevelsTable>().Level(n)`.
struct LevelsTable {
    static LevelsTable Read(const RestaurantCSV& file);
    /// Throws FormatError, naming the level and column of a mistake.
    static LevelsTable Parse(std::string_view text);

    /// `number` counts from 1 within the restaurant. Throws FormatError when the table has no such level.
    const LevelData& Level(int number) const;

    std::map<int, LevelData> LevelsData;
};

}  // namespace vantorel
