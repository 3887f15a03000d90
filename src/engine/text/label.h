#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/text/text_layout.h"

namespace engine {

struct Language;

/// A text in its object's rectangle; where that is empty, around the object's position with no limit. It may hold
/// `<color=#rrggbb>` and `<s>` tags. Outside a canvas, scale the object by 0.01 to use design pixels.
/// Its colour as a Graphic is the colour of its letters.
class Label : public Graphic {
public:
    explicit Label(const TextStyle& style = {}, std::string text = {});

    /// What it says now, with any tags.
    const std::string& Text() const;
    /// Shows a text as it stands, in every language.
    void SetText(std::string value);
    /// Shows the translation of `key`, and follows the language from then on.
    template <class... Args>
    void SetKey(std::string_view key, const Args&... args) {
        SetKeyWith(key, {fmt::format("{}", args)...});
    }
    void SetKeyWith(std::string_view newKey, std::vector<std::string> newArguments);
    /// Shows what `compose` makes, made again whenever the language changes: for a text built of several
    /// translations, such as a key whose arguments are keys too.
    void SetComposed(std::function<std::string()> compose);
    /// Empty after SetText.
    const std::string& Key() const { return key; }

    TextStyle Style() const;
    void SetStyle(const TextStyle& value);

    /// The size it needs at full font size, wrapped at `width` unless that is 0.
    Vec2 PreferredSize(float width = 0) const;
    /// The lines as they stand in the rectangle now.
    const TextLayout& Layout() const;

    void Draw(Painter& painter) const override;

private:
    void Show(std::string value) const;
    /// Paints the letters or, given a width, their outlines.
    void DrawPass(Painter& painter, float outline) const;

    TextStyle style;
    std::string key;
    std::vector<std::string> arguments;
    std::function<std::string()> composer;

    // Brought up to date when asked for, so that a hidden label costs nothing.
    mutable std::string text;
    mutable const Language* language = nullptr;
    mutable TextLayout layout;
    mutable std::optional<Vec2> layoutBox;
    mutable std::optional<float> preferredFor;
    mutable Vec2 preferredSize{0, 0};
};

}  // namespace engine
