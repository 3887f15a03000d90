#pragma once

#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace engine {

class Fonts;

struct PlacedCharacter : StyledCharacter {
    /// On the baseline, from the centre of the box.
    Vec2 pen{0, 0};
    float advance = 0;
};

struct TextLayout {
    std::vector<PlacedCharacter> characters;
    /// The style's size, or less when the text had to shrink.
    float fontSize = 0;
    int lineCount = 0;
    /// The size of the box that would just hold these lines.
    Vec2 extent{0, 0};
};

/// Breaks, shrinks and aligns a text in a box. A side of the box that is 0 sets no limit.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace engine
