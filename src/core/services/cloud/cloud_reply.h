#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/json_node.h"

namespace vantorel {

/// What the cloud-save server answered.
struct CloudReply {
    /// Never throws: a body that is not a JSON object gives an empty reply.
    static CloudReply Read(std::string_view body);
    /// Whether `text` can be a token: visible ASCII, at most `kMostTokenBytes`, which leaves room in any store of
    /// secrets.
    static bool IsToken(std::string_view text);
    static constexpr std::size_t kMostTokenBytes = 4096;

    std::string status;

    // Only in the reply to a login. Empty unless the server sent a text that `IsToken`.
    std::string accessToken;
    /// The account's save: an object with something in it.
    std::optional<JsonNode> copy;
    /// The account has a save, but it cannot be read.
    bool isCopyDamaged = false;
    /// Why the account's save cannot be one that this game stored, when the reply is too large even to be read: only
    /// the save in it can make it so.
    std::optional<std::string> impossibleCopy;

private:
    static CloudReply ReadWithinCaps(std::string_view body);
};

}  // namespace vantorel
