#pragma once

#include <string_view>

namespace vantorel {

/// The remote settings of the chest challenge, which is switched off in this release: they are checked and kept,
/// and nothing uses them.
struct ChestChallengeConfig {
    /// Reads {"level", "duration_in_hours", "cooldown", "levels_to_be_played_cooldown"}, each a whole number; throws
    /// FormatError for a missing or another value.
    static ChestChallengeConfig Read(std::string_view json);

    int StartsOnLevel = 0;
    int Duration = 0;
    int CooldownTime = 0;
    int CooldownLevels = 0;
};

}  // namespace vantorel
