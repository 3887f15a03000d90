/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their own colour and
 * strike. ParseMarkup tries the tags first and decodes one character when none matches. The
 * helpers share one convention: they shorten the view they are given by what they used, and a tag
 * that does not match leaves it untouched.
 */
#include "engine/text/markup.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kCombiningStroke = 0x0336;

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Needs a text that is not empty. The count of leading one bits in the first byte is the length of
// the sequence: C3 A9 has two, so 3 is shifted by six bits and joined with 29 hex to give U+00E9.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so it is decoded next as a character of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Take(rest, "<color=")) return std::nullopt;
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const std::optional<Color> color = Color::Parse(rest.substr(0, end));
    // Only a colour that parses moves the caller's view; otherwise the tag is still there to be
    // read as ordinary text.
    if (color) text = rest.substr(end + 1);
    return color;
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    bool struck = false;
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeColorTag(text)) {
            // Colours are stacked, so closing an inner tag brings back the outer colour.
            colors.push_back(*color);
        } else if (!colors.empty() && Take(text, "</color>")) {
            colors.pop_back();
        } else if (Take(text, struck ? "</s>" : "<s>")) {
            struck = !struck;
        } else if (const char32_t character = TakeCharacter(text); character == kCombiningStroke) {
            // The stroke follows the character it marks, so it changes the last one stored; at the
            // very start there is none and it is dropped.
            if (!characters.empty()) characters.back().struck = true;
        } else if (character != '\r') {
            characters.push_back({.character = character, .struck = struck});
            if (!colors.empty()) characters.back().color = colors.back();
        }
    }
    return characters;
}

}  // namespace engine
