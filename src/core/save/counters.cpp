/*
 * Sums counts in 64 bits before narrowing them to int, and applies that to saved counts.
 */
#include "core/save/counters.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/save/gprefs.h"

namespace vantorel {

int AddSaturated(int value, int more) {
    using Limits = std::numeric_limits<int>;
    // INT_MAX plus 1 is 2147483648 here, and the clamp returns 2147483647.
    const std::int64_t sum = std::int64_t{value} + more;
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

int CountUp(std::string_view key, int by) {
    GPrefs::SetInt(key, AddSaturated(GPrefs::GetInt(key), by));
    // The store keeps a count within its range.
    return GPrefs::GetInt(key);
}

}  // namespace vantorel
