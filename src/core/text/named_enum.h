#pragma once

#include <array>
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

/// Gives values of a NAMED_ENUM the names that saves and tables know them by, where those are not spelt as the value,
/// such as an old misspelling that stored data keeps: `NAMED_ENUM_STORED_NAMES(Type, {Type::Spelt, "Mispelt"})`.
/// EnumName writes the stored name and TryParseEnum reads it, and the value's own name as well.
#define NAMED_ENUM_STORED_NAMES(Type, ...)                                     \
    constexpr auto EnumStoredNames(Type) {                                     \
        return std::to_array<::vantorel::StoredEnumName<Type>>({__VA_ARGS__}); \
    }

namespace vantorel {

enum class LetterCase { Exact, Ignore };

template <class Enum>
struct StoredEnumName {
    Enum value;
    std::string_view name;
};

/// An enumeration without NAMED_ENUM_STORED_NAMES is stored under its values' own names.
template <class Enum>
constexpr std::array<StoredEnumName<Enum>, 0> EnumStoredNames(Enum) {
    return {};
}

namespace named_enum {
int Count(std::string_view list);
std::string NameAt(std::string_view list, int index);
std::optional<int> IndexOf(std::string_view list, std::string_view name, LetterCase letterCase);
/// `text`, blanks around it aside, is `name`.
bool IsName(std::string_view name, std::string_view text, LetterCase letterCase);
}  // namespace named_enum

/// The value's name as saves and tables know it: as it is spelled in the code, unless it has a stored name.
template <class Enum>
std::string EnumName(Enum value) {
    for (const StoredEnumName<Enum>& stored : EnumStoredNames(value)) {
        if (stored.value == value) return std::string(stored.name);
    }
    return named_enum::NameAt(EnumNameList(value), static_cast<int>(value));
}

/// Reads a value's name, its stored name, or its number. Blanks around it are allowed.
template <class Enum>
std::optional<Enum> TryParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    for (const StoredEnumName<Enum>& stored : EnumStoredNames(Enum{})) {
        if (named_enum::IsName(stored.name, text, letterCase)) return stored.value;
    }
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
