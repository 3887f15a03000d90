/*
 * Reads a range from text such as "5_0", which becomes 0 up to 5.
 */
#include "core/model/float_range.h"

#include <algorithm>
#include <limits>

#include "core/text/parse.h"

namespace vantorel {

FloatRange FloatRange::Parse(std::string_view data) {
    const auto parts = Split(Trim(data), "_");
    if (parts.size() < 2) throw FormatError("Wrong range format");
    // lowest() is the most negative float; min() would be the smallest positive one.
    const float first = TryParseFloat(parts[0]).value_or(std::numeric_limits<float>::lowest());
    const float second = TryParseFloat(parts[1]).value_or(std::numeric_limits<float>::max());
    return {std::min(first, second), std::max(first, second)};
}

}  // namespace vantorel
