#pragma once

#include <string_view>

#include "core/prelude.h"

// Counters that carry on from saved values. A save can hold any number, so each sum stops at the ends of int instead
// of overflowing into a count that turns negative.
namespace vantorel {

int AddSaturated(int value, int more);
/// Adds `by` to the count saved under `key`, and gives the new count.
int CountUp(std::string_view key, int by = 1);

}  // namespace vantorel
