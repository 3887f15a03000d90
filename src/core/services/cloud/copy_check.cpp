#include "core/services/cloud/copy_check.h"

#include <fmt/core.h>

#include "core/save/gprefs_save_utility.h"
#include "core/save/json_node.h"
#include "core/save/stored_keys.h"
#include "core/text/parse.h"
#include "engine/base/utf8.h"

namespace vantorel {
namespace {

std::optional<std::string> FindImpossibleMember(std::string_view key, const JsonNode& value) {
    const std::optional<StoredKind> kind = FindStoredKind(key);
    if (!kind) return fmt::format("\"{}\" is not a key that the game stores", key);
    if (value.GetKind() != JsonNode::Kind::Leaf) return fmt::format("{} is not a text", key);
    const std::string& text = value.Text();
    if (text.size() > kind->Longest()) {
        return fmt::format("{} is {} bytes long, more than {}", key, text.size(), kind->Longest());
    }
    // Every text that the game stores is whole UTF-8, and one that is not would be drawn and logged as damage.
    if (!engine::IsValidUtf8(text)) return fmt::format("{} is not valid UTF-8", key);
    if (kind->of != StoredKind::Of::Count || text.empty()) return std::nullopt;
    const std::optional<int> count = TryParseInt(text);
    if (count && *count >= kind->least && *count <= kind->most) return std::nullopt;
    return fmt::format("{} is \"{}\", not a whole number from {} to {}", key, text, kind->least, kind->most);
}

}  // namespace

std::optional<std::string> FindImpossibleValue(const JsonNode& copy) {
    for (size_t i = 0; i < copy.Children().size(); ++i) {
        if (auto impossible = FindImpossibleMember(copy.KeyAt(i), copy.Children()[i])) return impossible;
    }
    // Checked last, as it costs the most: a copy that the game could not read back once saved.
    try {
        const size_t size = EncodeSaveFile(copy).size();
        if (size > GPrefsSaveUtility::kFileLimit) {
            return fmt::format("it takes {} bytes as a save file, more than {}", size, GPrefsSaveUtility::kFileLimit);
        }
    } catch (const FormatError& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace vantorel
