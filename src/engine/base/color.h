/*
 * Holds a colour as four floats, white and opaque by default, with helpers that build it from hex
 * digits, replace its alpha or multiply it by another.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Channels run from 0 to 1; the alpha is not multiplied in.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Bits above the lowest 24 are ignored; 0xff8000 gives 1, about 0.5 and 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alphas multiply too, so kWhite changes nothing.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Mix(const Color& from, const Color& to, float share);

}  // namespace engine
