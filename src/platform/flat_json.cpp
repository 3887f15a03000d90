#include "platform/flat_json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/log.h"

namespace platform {
namespace {

using nlohmann::json;

/// Writing a value recurses, so outside text must not choose the depth.
constexpr int kMaxDepth = 64;

json Parse(std::string_view text) {
    try {
        return json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
            return true;
        });
    } catch (const json::exception& error) {
        const std::string message = error.what();
        // Drops the library's error code. The rest quotes what it read, which a NUL would cut short.
        throw std::runtime_error(engine::EscapeForLog(message.substr(message.find("] ") + 2)));
    }
}

std::string Dump(const json& value, int indent = -1) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

std::string AsText(const json& value) {
    return value.is_string() ? value.get<std::string>() : Dump(value);
}

}  // namespace

FlatJson ParseFlatJson(std::string_view text) {
    const json document = Parse(text);
    if (!document.is_object()) throw std::runtime_error("expected a JSON object");
    FlatJson members;
    for (const auto& [name, value] : document.items()) members[name] = AsText(value);
    return members;
}

std::string WriteFlatJson(const FlatJson& members) {
    return Dump(members, 2) + "\n";
}

std::string QuoteJson(std::string_view text) {
    return Dump(text);
}

}  // namespace platform
