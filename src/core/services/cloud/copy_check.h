#pragma once

#include <optional>
#include <string>

namespace vantorel {

class JsonNode;

/// The first value in a save from the cloud that this game would never have stored: a count that is not a whole
/// number, or one beyond what the game counts to. It is named with its key, for the log; nothing when all is sound.
/// An absent or empty value is sound, as the store reads it as its default.
std::optional<std::string> FindImpossibleValue(const JsonNode& copy);

}  // namespace vantorel
