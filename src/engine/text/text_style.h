#pragma once

#include "engine/base/color.h"

namespace engine {

enum class FontWeight { Bold, ExtraBold, Black };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text looks. Lengths are in its object's own units: design pixels under a canvas.
struct TextStyle {
    float size = 40;
    FontWeight weight = FontWeight::ExtraBold;
    Color color = kWhite;
    /// How far the outline reaches beyond the letters; 0 for none.
    float outline = 0;
    Color outlineColor = Color::Hex(0x4a2a22);
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Evens out the lines of a wrapped text. Off for a text that grows as it is typed, whose words stay on the line
    /// where they first appear.
    bool balance = true;
    /// Makes the text smaller when it would not fit its rectangle.
    bool shrink = true;
    bool strikeThrough = false;
};

}  // namespace engine
