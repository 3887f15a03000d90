#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"

// Every key that the game stores, and what its value may be. A new key is added to the table in stored_keys.cpp;
// the store keeps each count within its range (see ClampedCount), and a save from the cloud with any other key or value
// is refused.
namespace vantorel {

/// What a value may be. Every value is a text; a count's is a whole number.
struct StoredKind {
    enum class Of { Count, Short, Long };

    Of of = Of::Short;
    /// A count's range.
    int least = 0;
    int most = 0;

    /// The most bytes that a value of this kind holds.
    size_t Longest() const;
};

/// The kind of the value under `key`; nothing for a key that the game never stores.
std::optional<StoredKind> FindStoredKind(std::string_view key);

/// A count's text as the store keeps it: no higher than its most, and no lower than its least or 0, whichever is
/// lower, so that a level of 0 is still the damage that the model puts right. A text that is not a whole number reads
/// as 0, and an empty one is left empty. Nothing when the key holds no count or the text is kept as it is.
std::optional<std::string> ClampedCount(std::string_view key, std::string_view text);

}  // namespace vantorel
