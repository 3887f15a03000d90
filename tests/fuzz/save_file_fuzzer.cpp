// Any bytes either decode or throw FormatError, and what decodes survives being saved again.
#include <cstdint>
#include <cstdlib>

#include "core/save/json_node.h"
#include "core/text/parse.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    JsonNode root;
    try {
        root = DecodeSaveFile({reinterpret_cast<const char*>(data), size});
    } catch (const FormatError&) {
        return 0;
    }
    const std::string saved = EncodeSaveFile(root);
    if (EncodeSaveFile(DecodeSaveFile(saved)) != saved) std::abort();
    return 0;
}
