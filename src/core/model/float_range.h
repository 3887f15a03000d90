#pragma once

#include <string_view>

#include "core/prelude.h"

namespace vantorel {

/// Numbers from `lower` up to, but not including, `upper`.
struct FloatRange {
    /// Reads "0_5"; a side that is not a number is open ("_5", "30_"), and reversed sides are swapped. Throws
    /// FormatError when there is no '_'.
    static FloatRange Parse(std::string_view data);

    bool Contains(float value) const { return lower <= value && value < upper; }

    float lower = 0;
    float upper = 0;
};

}  // namespace vantorel
