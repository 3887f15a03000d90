#pragma once

#include <string_view>

#include "core/prelude.h"

namespace vantorel {

/// Level numbers from `minValue` to `maxValue`, both included.
struct LevelRange {
    /// Reads "5_10"; a side that is not a number is open ("_10", "5_"). Throws FormatError when there is no '_'.
    static LevelRange Parse(std::string_view data);

    bool IsLevelInRange(int level) const { return minValue <= level && level <= maxValue; }

    int minValue = 0;
    int maxValue = 0;
};

}  // namespace vantorel
