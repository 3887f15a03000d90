/*
 * Turns a saved text into a record or moves it out of the way. The `read` callback decides: false,
 * a FormatError and a JSON error all end in SetAsideDamaged, while an exception of another type
 * passes on to the caller.
 */
#include "core/save/saved_record.h"

#include <nlohmann/json.hpp>

#include "core/save/gprefs.h"
#include "core/text/parse.h"
#include "engine/base/log.h"

namespace vantorel {

void SetAsideDamaged(std::string_view key, std::string_view what, const std::string& text, std::string_view why) {
    LogError("{} is damaged, and is kept as {}{}; {} starts again: {}", key, key, kDamagedSuffix, what, why);
    // Copied before the key is deleted, so that the text is not lost between the two steps.
    GPrefs::SetString(std::string(key) + std::string(kDamagedSuffix), text);
    GPrefs::DeleteKey(key);
}

void detail::ReadSavedText(std::string_view key, std::string_view what,
                           const std::function<bool(const std::string&)>& read) {
    const std::string text = GPrefs::GetString(key);
    // An empty text is not damage: `read` is not called and nothing is set aside.
    if (text.empty()) return;
    try {
        if (!read(text)) SetAsideDamaged(key, what, text, "it does not read");
    } catch (const FormatError& error) {
        SetAsideDamaged(key, what, text, error.what());
    } catch (const nlohmann::json::exception& error) {
        SetAsideDamaged(key, what, text, error.what());
    }
}

}  // namespace vantorel
