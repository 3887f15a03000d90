#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vantorel {

/// Ends the key under which a damaged record is kept, so that it can still be looked at and is not lost.
inline constexpr std::string_view kDamagedSuffix = ".damaged";

/// Keeps the damaged text of `key` aside under its key and ".damaged", logs why (`what` names the record for the
/// log), and removes the key, so that the feature starts again.
void SetAsideDamaged(std::string_view key, std::string_view what, const std::string& text, std::string_view why);

namespace detail {
template <class Parsed>
struct SavedRecordOf {
    using type = Parsed;
};
template <class Parsed>
struct SavedRecordOf<std::optional<Parsed>> {
    using type = Parsed;
};

/// Hands the text saved under `key`, if any, to `read`, and sets it aside when `read` throws FormatError or a JSON
/// error, or returns false. Out of line, so that the JSON library stays out of the headers.
void ReadSavedText(std::string_view key, std::string_view what, const std::function<bool(const std::string&)>& read);
}  // namespace detail

/// The record saved under `key`, read by `parse` from its text, or none when there is none. `parse` throws
/// FormatError (or a JSON error) for a damaged text, or returns an empty optional; either way the text is set aside
/// by SetAsideDamaged and none is returned.
template <class Parse>
auto ReadSaved(std::string_view key, std::string_view what, Parse&& parse) {
    using Record = typename detail::SavedRecordOf<std::invoke_result_t<Parse, const std::string&>>::type;
    std::optional<Record> record;
    detail::ReadSavedText(key, what, [&](const std::string& text) {
        record = std::forward<Parse>(parse)(text);
        return record.has_value();
    });
    return record;
}

/// The record saved under `key` as `Record::FromJson` reads it; see above.
template <class Record>
std::optional<Record> ReadSaved(std::string_view key, std::string_view what) {
    return ReadSaved(key, what, [](const std::string& text) { return Record::FromJson(text); });
}

}  // namespace vantorel
