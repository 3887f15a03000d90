#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/text/text_style.h"

/// The look that all screens share.
namespace vantorel::ui {

inline constexpr Color kInk = Color::Hex(0x4a2a22);
inline constexpr Color kSoftInk = Color::Hex(0x946b52);
inline constexpr Color kCream = Color::Hex(0xfffaf0);
inline constexpr Color kGreen = Color::Hex(0x4fae2c);
inline constexpr Color kBlue = Color::Hex(0x2d83d0);
inline constexpr Color kRed = Color::Hex(0xd23a35);
inline constexpr Color kGold = Color::Hex(0xf5a516);
inline constexpr Color kShade = Color::Hex(0x24120e, 0.68f);

/// Green confirms, blue is neutral, red closes or warns, gold is money, purple is gems and adverts.
enum class Tint { Green, Blue, Red, Gold, Grey, Purple, Cream };

/// A sprite that comes in every tint: `shape` is "button", "square", "round", "ribbon" or "bar_fill".
Sprite Tinted(std::string_view shape, Tint tint);

// Dark, for cream panels.
inline constexpr TextStyle kHeading{.size = 52, .weight = FontWeight::Black, .color = kInk};
inline constexpr TextStyle kBody{.size = 40, .weight = FontWeight::Bold, .color = kInk};
inline constexpr TextStyle kNote{.size = 32, .weight = FontWeight::Bold, .color = kSoftInk};
inline constexpr TextStyle kNumber{.size = 44, .weight = FontWeight::Black, .color = kInk, .wrap = false};

// White with a dark outline, for everywhere else.
inline constexpr TextStyle kBanner{.size = 96, .weight = FontWeight::Black, .outline = 10};
inline constexpr TextStyle kTitle{.size = 60, .weight = FontWeight::Black, .outline = 6, .wrap = false};
inline constexpr TextStyle kCaption{.size = 46, .weight = FontWeight::Black, .outline = 5};
inline constexpr TextStyle kSmallCaption{.size = 32, .weight = FontWeight::Black, .outline = 4};

/// The smallest letters that read well on every screen, in design pixels: a 4:3 screen draws them at three quarters
/// of their 16:9 size. A caption on a small button shrinks with it only this far.
inline constexpr float kLeastTextSize = 28;

constexpr TextStyle Sized(TextStyle style, float size) {
    style.outline *= size / style.size;
    style.size = size;
    return style;
}

constexpr TextStyle Aligned(TextStyle style, TextAlign align) {
    style.align = align;
    return style;
}

constexpr TextStyle Colored(TextStyle style, Color color) {
    style.color = color;
    return style;
}

/// The least width and height of anything tappable.
inline constexpr float kTouchTarget = 88;
/// Between neighbours, and between the HUD and the edge of the screen.
inline constexpr float kGap = 24;

}  // namespace vantorel::ui
