// Any text either parses or throws FormatError, and what parses survives the way to the server and to the save file.
// As a reply of the cloud-save server, no text throws or gives a save that is not an object.
#include <cstdint>
#include <cstdlib>

#include "core/save/json_node.h"
#include "core/services/cloud/cloud_reply.h"
#include "core/text/parse.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CloudReply reply = CloudReply::Read(text);
    if (reply.copy && reply.copy->GetKind() != JsonNode::Kind::Object) std::abort();

    JsonNode root;
    try {
        root = ParseJsonText(text);
    } catch (const FormatError&) {
        return 0;
    }
    const std::string saved = EncodeSave(root);
    if (EncodeSave(ParseJsonText(ToJsonText(root))) != saved) std::abort();
    if (EncodeSave(ParseJsonText(ToJsonText(DecodeSave(saved)))) != saved) std::abort();
    return 0;
}
