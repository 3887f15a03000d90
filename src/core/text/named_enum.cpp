/*
 * Looks names up in the comma-separated text of an enumeration's values. A name's place in the
 * list is its value, so the functions walk the list from the front and count.
 */
#include "core/text/named_enum.h"

#include <algorithm>

#include "core/text/parse.h"

namespace vantorel::named_enum {
namespace {

/// Takes the first name off a comma-separated list.
std::string_view TakeName(std::string_view& list) {
    const std::string_view name = list.substr(0, list.find(','));
    // The last name has no comma after it, so the removal is capped at what is left.
    list.remove_prefix(std::min(name.size() + 1, list.size()));
    return Trim(name);
}

}  // namespace

int Count(std::string_view list) {
    int count = 0;
    while (!TakeName(list).empty()) ++count;
    return count;
}

std::string NameAt(std::string_view list, int index) {
    for (int i = 0; !list.empty(); ++i) {
        const std::string_view name = TakeName(list);
        if (i == index) return std::string(name);
    }
    // An index outside the list is written as its number.
    return std::to_string(index);
}

bool IsName(std::string_view name, std::string_view text, LetterCase letterCase) {
    text = Trim(text);
    return letterCase == LetterCase::Exact ? name == text : EqualsIgnoreCase(name, text);
}

std::optional<int> IndexOf(std::string_view list, std::string_view name, LetterCase letterCase) {
    // Text that is no number leaves this empty, which equals no index. In "A, B", both "B" and "1"
    // give 1, and "2" gives nothing.
    const auto number = TryParseInt(Trim(name));
    for (int i = 0; !list.empty(); ++i) {
        if (IsName(TakeName(list), name, letterCase) || number == i) return i;
    }
    return std::nullopt;
}

}  // namespace vantorel::named_enum
