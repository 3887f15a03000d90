#include "core/save/saved_record.h"

#include <nlohmann/json.hpp>

#include "core/text/parse.h"
#include "engine/base/log.h"

namespace vantorel {

void SetAsideDamaged(std::string_view key, std::string_view what, const std::string& text, std::string_view why) {
    LogError("{} is damaged, and is kept as {}{}; {} starts again: {}", key, key, kDamagedSuffix, what, why);
    GPrefs::SetString(std::string(key) + std::string(kDamagedSuffix), text);
    GPrefs::DeleteKey(key);
}

bool ReadOrSetAside(std::string_view key, std::string_view what, const std::string& text,
                    const std::function<bool(const std::string&)>& read) {
    try {
        if (read(text)) return true;
        SetAsideDamaged(key, what, text, "it does not read");
    } catch (const FormatError& error) {
        SetAsideDamaged(key, what, text, error.what());
    } catch (const nlohmann::json::exception& error) {
        SetAsideDamaged(key, what, text, error.what());
    }
    return false;
}

}  // namespace vantorel
