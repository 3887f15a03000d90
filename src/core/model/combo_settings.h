#pragma once

#include <array>
#include <string_view>

#include "core/prelude.h"

namespace vantorel {

inline constexpr int kMaxComboLevel = 5;

/// What combos pay. `Global<ComboSettings>()` holds the values of the remote configuration's "comboSettings".
struct ComboSettings {
    /// Coins for a chain that ends at step 1 to 5.
    std::array<int, kMaxComboLevel> comboStepPayouts{};
    /// Seconds within which the next dish carries the chain on.
    float comboExpireTime = 0;

    /// A missing member reads as 0; any other mistake throws FormatError.
    static ComboSettings Read(std::string_view json);
};

}  // namespace vantorel
