#pragma once

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "core/text/parse.h"

namespace vantorel {

/// A JSON number as an `Int`. Throws FormatError, naming `what`, for a node that holds no number or one that `Int`
/// cannot hold, so that a reader treats such a value as it treats any damage. A fraction is cut off, as it always was.
/// Templated on the node so that this header needs no JSON library.
template <std::integral Int = int, class Json>
Int JsonWhole(const Json& node, std::string_view what) {
    std::optional<Int> value;
    if (node.is_number_unsigned()) {
        const auto number = node.template get<std::uint64_t>();
        if (std::in_range<Int>(number)) value = static_cast<Int>(number);
    } else if (node.is_number_integer()) {
        const auto number = node.template get<std::int64_t>();
        if (std::in_range<Int>(number)) value = static_cast<Int>(number);
    } else if (node.is_number_float()) {
        value = CheckedWhole<Int>(node.template get<double>());
    }
    if (!value) throw FormatError(fmt::format("{} is not a whole number within range", what));
    return *value;
}

/// A JSON number as a float, with the same errors: a double beyond the float's range has no defined conversion.
template <class Json>
float JsonFloat(const Json& node, std::string_view what) {
    const double number = node.is_number() ? node.template get<double>() : NAN;
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        throw FormatError(fmt::format("{} is not a number within range", what));
    }
    return static_cast<float>(number);
}

}  // namespace vantorel
