#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

struct StyledCharacter {
    char32_t character = 0;
    /// Set inside a colour tag.
    std::optional<Color> color;
    bool struck = false;
};

/// Decodes UTF-8 and applies `<color=#rrggbb>...</color>`, `<s>...</s>` and the combining stroke U+0336.
/// Anything else in angle brackets is ordinary text; a damaged byte becomes U+FFFD.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);

}  // namespace engine
