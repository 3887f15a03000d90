/*
 * Reads colours from hex text and blends two of them channel by channel.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return {};
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Every character must be used, so "#12g456" gives no colour.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    // The lowest byte is the alpha: "#ff000080" gives red with 128 / 255, about 0.5.
    return hasAlpha ? Hex(value >> 8, (value & 0xff) / 255.f) : Hex(value);
}

Color Mix(const Color& from, const Color& to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

}  // namespace engine
