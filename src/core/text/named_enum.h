#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

/// Declares an `enum class` whose values count from 0 and know their names, for enumerations that appear in save keys
/// and tables. Use it at namespace scope; `enum class Type;` forward-declares it.
#define NAMED_ENUM(Type, ...)                       \
    enum class Type { __VA_ARGS__ };                \
    constexpr std::string_view EnumNameList(Type) { \
        return #__VA_ARGS__;                        \
    }                                               \
    static_assert(std::string_view(#__VA_ARGS__).find('=') == std::string_view::npos, "values count from 0")

namespace vantorel {

enum class LetterCase { Exact, Ignore };

namespace named_enum {
int Count(std::string_view list);
std::string NameAt(std::string_view list, int index);
std::optional<int> IndexOf(std::string_view list, std::string_view name, LetterCase letterCase);
}  // namespace named_enum

/// The value's name as it is spelled in the code.
template <class Enum>
std::string EnumName(Enum value) {
    return named_enum::NameAt(EnumNameList(value), static_cast<int>(value));
}

/// Reads a value's name, or its number. Blanks around it are allowed.
template <class Enum>
std::optional<Enum> TryParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    const auto index = named_enum::IndexOf(EnumNameList(Enum{}), text, letterCase);
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values(named_enum::Count(EnumNameList(Enum{})));
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Enum>(i);
    return values;
}

}  // namespace vantorel
