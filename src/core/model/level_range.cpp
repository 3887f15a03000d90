/*
 * Reads a range of levels such as "12_5", which becomes 5 to 12.
 */
#include "core/model/level_range.h"

#include <algorithm>
#include <climits>

#include "core/text/parse.h"

namespace vantorel {

LevelRange LevelRange::Parse(std::string_view data) {
    const auto parts = Split(data, "_");
    if (parts.size() < 2) throw FormatError("Wrong range format");
    // An empty or unreadable side is open, so "_5" starts at INT_MIN.
    const int first = TryParseInt(parts[0]).value_or(INT_MIN);
    const int second = TryParseInt(parts[1]).value_or(INT_MAX);
    return {std::min(first, second), std::max(first, second)};
}

}  // namespace vantorel
