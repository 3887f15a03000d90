// Any text either parses or throws FormatError, and what parses survives the way to the server and to the save file.
#include <cstdint>
#include <cstdlib>

#include "core/save/json_node.h"
#include "core/text/parse.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    JsonNode root;
    try {
        root = ParseJsonText({reinterpret_cast<const char*>(data), size});
    } catch (const FormatError&) {
        return 0;
    }
    const std::string saved = EncodeSave(root);
    if (EncodeSave(ParseJsonText(ToJsonText(root))) != saved) std::abort();
    if (EncodeSave(ParseJsonText(ToJsonText(DecodeSave(saved)))) != saved) std::abort();
    return 0;
}
