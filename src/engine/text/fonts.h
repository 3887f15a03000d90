#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

/// One letter at one size, or the outline around it.
struct GlyphRequest {
    char32_t character = 0;
    FontWeight weight = FontWeight::Bold;
    int pixelSize = 0;
    int outlinePixels = 0;
};

/// Coverage, row by row from the top. `left` and `top` lead from the pen on the baseline to its first pixel, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The typeface, with a fallback for the signs it lacks. Needs no window. Measures are fractions of the font size,
/// so a text breaks into the same lines at every window size.
class Fonts {
public:
    Fonts();
    ~Fonts();

    float Advance(FontWeight weight, char32_t character);
    float Kerning(FontWeight weight, char32_t first, char32_t second);
    GlyphBitmap Rasterize(const GlyphRequest& request);

private:
    class Face;
    Face& Open(std::size_t index);
    Face& FaceFor(FontWeight weight, char32_t character);

    /// One for each weight, then the fallback; opened on first use.
    std::array<std::unique_ptr<Face>, 4> faces;
};

}  // namespace engine
