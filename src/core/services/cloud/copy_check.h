#pragma once

#include <optional>
#include <string>

namespace vantorel {

class JsonNode;

/// The first thing in a save from the cloud that this game would never have stored (a key that it does not know, a
/// value that is not a text or longer than its kind allows, a count that is not a whole number or beyond what the
/// game counts to), or that would make a save file larger than the game reads. It is named with its key, for the
/// log; nothing when all is sound. An absent or empty value is sound, as the store reads it as its default.
std::optional<std::string> FindImpossibleValue(const JsonNode& copy);

}  // namespace vantorel
