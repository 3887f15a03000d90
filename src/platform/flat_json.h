#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The members of one JSON object as texts: a string as it reads, any other value as its JSON text.
/// Enough for small documents, and far cheaper to compile than a JSON library's header.
using FlatJson = std::map<std::string, std::string, std::less<>>;

/// Throws std::runtime_error, with one line that says where, unless `text` is a JSON object.
FlatJson ParseFlatJson(std::string_view text);

/// Writes every value as a string.
std::string WriteFlatJson(const FlatJson& members);
/// `text` as a JSON string, quotes included.
std::string QuoteJson(std::string_view text);

}  // namespace platform
