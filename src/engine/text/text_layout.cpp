#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/fonts.h"

namespace engine {
namespace {

// Fractions of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.73f;
/// The air above and below a block of lines, which may stick out of its box.
constexpr float kLeading = 0.2f;
/// Keeps a text that was given its own measured width from wrapping through rounding.
constexpr float kTolerance = 0.01f;

/// Halvings of the width while lines are evened out.
constexpr int kBalancingSteps = 10;

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.3f;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// The characters of a text with their advances, in fractions of the font size.
using Run = std::vector<PlacedCharacter>;

Run Measure(Fonts& fonts, std::string_view text, const TextStyle& style) {
    Run run;
    for (const StyledCharacter& styled : ParseMarkup(text)) {
        if (!run.empty()) run.back().advance += fonts.Kerning(style.weight, run.back().character, styled.character);
        PlacedCharacter& placed = run.emplace_back(styled);
        placed.struck |= style.strikeThrough;
        if (styled.character != '\n') placed.advance = fonts.Advance(style.weight, styled.character);
    }
    return run;
}

/// The line that starts at `begin`. It ends at a line feed, or at the last space that keeps it within `limit`.
Line TakeLine(const Run& run, std::size_t begin, float limit) {
    Line line{begin, begin};
    Line upToSpace = line;
    for (; line.end < run.size() && run[line.end].character != '\n'; ++line.end) {
        if (run[line.end].character == ' ') upToSpace = line;
        line.width += run[line.end].advance;
        if (line.width > limit + kTolerance && upToSpace.end > begin) return upToSpace;
    }
    return line;
}

std::vector<Line> TakeLines(const Run& run, float limit) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < run.size(); begin = lines.back().end + 1) {
        lines.push_back(TakeLine(run, begin, limit));
    }
    return lines;
}

float Widest(const std::vector<Line>& lines) {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

/// Lines as even as the same count of lines allows, so that a last word never stands alone below a full line.
std::vector<Line> Balance(const Run& run, std::vector<Line> lines) {
    if (lines.size() < 2) return lines;
    // The narrowest limit that keeps the count: below it a line more is needed, at it the lines are even.
    float low = 0;
    float high = Widest(lines);
    for (int step = 0; step < kBalancingSteps && high - low > kTolerance; ++step) {
        const float middle = (low + high) / 2;
        std::vector<Line> narrower = TakeLines(run, middle);
        if (narrower.size() == lines.size() && Widest(narrower) <= middle + kTolerance) {
            high = Widest(narrower);
            lines = std::move(narrower);
        } else {
            low = middle;
        }
    }
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    return {Widest(lines), static_cast<float>(lines.size()) * kLineHeight};
}

/// -0.5, 0 or 0.5 for the first, middle and last value of an alignment.
float Lean(auto alignment) {
    return (static_cast<float>(alignment) - 1) / 2;
}

void Place(const Run& run, const std::vector<Line>& lines, const TextStyle& style, Vec2 box, TextLayout& layout) {
    const float size = layout.fontSize;
    const float top = layout.extent.y / 2 - Lean(style.verticalAlign) * (box.y - layout.extent.y);
    Vec2 pen{0, top - (kLineHeight + kCapitalHeight) / 2 * size};
    for (const Line& line : lines) {
        const float width = line.width * size;
        pen.x = Lean(style.align) * (box.x - width) - width / 2;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            PlacedCharacter& placed = layout.characters.emplace_back(run[i]);
            placed.pen = pen;
            placed.advance *= size;
            pen.x += placed.advance;
        }
        pen.y -= kLineHeight * size;
    }
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    const Vec2 limit{box.x > 0 ? box.x : kNoLimit, box.y > 0 ? box.y : kNoLimit};
    const Run run = Measure(fonts, text, style);
    float size = style.size;
    std::vector<Line> lines;
    for (;; size *= kShrinkStep) {
        const Vec2 room = limit / size;
        lines = TakeLines(run, style.wrap ? room.x : kNoLimit);
        const Vec2 needed = Extent(lines);
        const bool fits = needed.x <= room.x + kTolerance && needed.y - kLeading <= room.y + kTolerance;
        if (fits || !style.shrink || size <= style.size * kSmallestShare) break;
    }
    if (style.wrap && style.balance) lines = Balance(run, std::move(lines));
    TextLayout layout{.fontSize = size, .lineCount = static_cast<int>(lines.size()), .extent = Extent(lines) * size};
    Place(run, lines, style, box, layout);
    return layout;
}

}  // namespace engine
