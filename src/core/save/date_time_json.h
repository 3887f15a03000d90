#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/date_time.h"
#include "core/text/parse.h"

// A time in a JSON document, as `{"value":N}` (see JsonDateTime). Templated on the node so that this header needs no
// JSON library: `JsonDateTime::ToNode<nlohmann::json>(time)`.
namespace vantorel::JsonDateTime {

template <class Json>
Json ToNode(DateTime time) {
    Json node = Json::object();
    node["value"] = Ticks(time);
    return node;
}

/// The time in a node written by ToNode, or none. The count may also be text, which the text form reads as well.
template <class Json>
std::optional<DateTime> FromNode(const Json& node) {
    if (!node.is_object()) return std::nullopt;
    const auto value = node.find("value");
    if (value == node.end()) return std::nullopt;
    std::optional<long long> ticks;
    if (value->is_string()) {
        ticks = TryParseLong(value->template get<std::string>());
    } else if (value->is_number_integer()) {
        // The text of the number, read as the text form reads it, so that one beyond the range is refused alike.
        ticks = TryParseLong(value->dump());
    }
    return ticks ? FromTicks(*ticks) : std::nullopt;
}

}  // namespace vantorel::JsonDateTime
