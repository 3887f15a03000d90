#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/base/log.h"

// Reading and writing of plain values. The results are the same in every locale.
namespace vantorel {

/// Outside data (a table, a saved value, a reply) is not in the form that its reader needs. The message quotes
/// outside bytes, so they are escaped as the log escapes them: what() holds the whole of it, a NUL included.
struct FormatError : std::runtime_error {
    explicit FormatError(std::string_view message) : std::runtime_error(EscapeForLog(message)) {}
};

std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Splits at any of `separators` and keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

// All of these allow blanks around the value; numbers may carry a sign, decimals an exponent.
std::optional<int> TryParseInt(std::string_view text);
std::optional<long long> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

// As above, but a bad text throws FormatError.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

/// 0 for a text that is not a whole number.
int ToInt(std::string_view text);

/// `value` without its fraction as an `Int`, or nothing when that lies outside `Int` or `value` is not finite. A
/// plain conversion of such a value is undefined, so every whole number that comes as a double goes through here.
template <std::integral Int>
std::optional<Int> CheckedWhole(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double whole = std::trunc(value);
    // Both ends are powers of two, so exactly doubles.
    const double least = std::numeric_limits<Int>::is_signed ? std::ldexp(-1.0, std::numeric_limits<Int>::digits) : 0;
    const double beyond = std::ldexp(1.0, std::numeric_limits<Int>::digits);
    if (whole < least || whole >= beyond) return std::nullopt;
    return static_cast<Int>(whole);
}

/// Up to 7 significant digits.
std::string FloatText(float value);
/// Up to 15 significant digits.
std::string DoubleText(double value);

}  // namespace vantorel
