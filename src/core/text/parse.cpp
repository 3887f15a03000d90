/*
 * Converts between text and plain values without using the locale. The TryParse functions for
 * numbers share one template, which accepts a text only if all of it is used; the throwing
 * versions wrap them through Require. Trim and Split are the base for the table readers as well.
 */
#include "core/text/parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace vantorel {
namespace {

// Only A to Z are changed, so other bytes have to match exactly.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so the plus is removed first. "+-5" keeps its plus
    // and is rejected; otherwise it would be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // A number beyond the type's range sets ec, and leftover text such as the "abc" of "12abc"
    // leaves ptr short of the end.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars also reads words such as "nan" and "inf".
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view expected) {
    // The message quotes the text as it was passed in, with its blanks.
    if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, expected));
    return *value;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // An empty text gives one empty piece, so the result is never empty and callers may read its
    // first element.
    while (true) {
        const size_t end = text.find_first_of(separators);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<long long> TryParseLong(std::string_view text) {
    return TryParse<long long>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "True or False");
}

int ToInt(std::string_view text) {
    return TryParseInt(text).value_or(0);
}

std::string FloatText(float value) {
    // Large values switch to an exponent: 12345678 becomes "1.234568E+07".
    return fmt::format("{:.7G}", value);
}

std::string DoubleText(double value) {
    // Stopping at 15 digits hides the binary rounding of a double, so 0.1 is written as "0.1".
    return fmt::format("{:.15G}", value);
}

}  // namespace vantorel
