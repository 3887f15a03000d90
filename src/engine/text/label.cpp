/*
 * Shows a text that is fixed, translated from a key or made by a composer, and paints it letter by
 * letter. Setters only drop what is out of date; Text, Layout and PreferredSize make it again when
 * asked. Text must run before a cached layout is judged, since a change of language shows up there
 * and discards it. Draw relies on this order: it calls Layout first, and then reads the stored
 * layout directly.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/runtime/global.h"
#include "engine/scene/object.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/localization.h"

namespace engine {
namespace {

// The stroke through struck text, in fractions of the font size.
constexpr float kStrikeBottom = 0.29f;
constexpr float kStrikeTop = 0.39f;

void PaintStrike(Painter& painter, Vec2 pen, float width, float fontSize, float outline, Premultiplied color) {
    // Measured up from the baseline: at a font size of 50 the stroke runs from 14.5 to 19.5. An
    // outline widens it on all sides.
    const Rect stroke{pen + Vec2{0, kStrikeBottom * fontSize}, pen + Vec2{width, kStrikeTop * fontSize}};
    Polygon quad(stroke.Grown(Vec2(outline)), {}, color);
    painter.Paint(Sprite(), quad);
}

}  // namespace

Label::Label(const TextStyle& style, std::string text) : text(std::move(text)) {
    SetStyle(style);
}

const std::string& Label::Text() const {
    if (key.empty() && !composer) return text;
    const Localization& localization = Global<Localization>();
    if (language != &localization.CurrentLanguage()) {
        // Noted before the text is made, so that a composer which reads this very label gets the
        // old text instead of calling itself without end.
        language = &localization.CurrentLanguage();
        Show(composer ? composer() : localization.Get(key, arguments));
    }
    return text;
}

void Label::SetText(std::string value) {
    key.clear();
    composer = nullptr;
    Show(std::move(value));
}

void Label::SetComposed(std::function<std::string()> compose) {
    if (!compose) return SetText("");
    key.clear();
    composer = std::move(compose);
    // Null matches no language, which forces Text to call the new composer.
    language = nullptr;
    Text();
}

void Label::SetKeyWith(std::string_view newKey, std::vector<std::string> newArguments) {
    if (newKey.empty()) return SetText("");
    composer = nullptr;
    key = newKey;
    arguments = std::move(newArguments);
    language = nullptr;
    // Translated at once, so that an unknown key is reported even if the label is never drawn.
    Text();
}

void Label::Show(std::string value) const {
    // The same text keeps its layout, so setting it again in every frame costs only the
    // comparison.
    if (value == text) return;
    text = std::move(value);
    layoutBox.reset();
    preferredFor.reset();
}

TextStyle Label::Style() const {
    // The colour may have been changed through the Graphic since SetStyle, so the one in `style`
    // can be old.
    TextStyle current = style;
    current.color = GetColor();
    return current;
}

void Label::SetStyle(const TextStyle& value) {
    style = value;
    SetColor(value.color);
    layoutBox.reset();
    preferredFor.reset();
}

Vec2 Label::PreferredSize(float width) const {
    const std::string& shown = Text();
    if (preferredFor != width) {
        preferredSize = LayOutText(Global<Fonts>(), shown, style, {width, 0}).extent;
        preferredFor = width;
    }
    return preferredSize;
}

const TextLayout& Label::Layout() const {
    const std::string& shown = Text();
    const Vec2 box = Bounds().Size();
    // Only the size counts: letters are placed from the centre of the rectangle, so a label that
    // merely moves keeps its layout.
    if (layoutBox != box) {
        layout = LayOutText(Global<Fonts>(), shown, style, box);
        layoutBox = box;
    }
    return layout;
}

void Label::Draw(Painter& painter) const {
    if (Layout().characters.empty()) return;
    if (!painter.CanSee(Bounds().Grown(layout.extent))) return;
    // The outline shrinks with the letters: 4 at a style size of 40 becomes 3 if the layout chose
    // 30. All outlines are painted before the first letter, so that none covers a neighbouring
    // letter.
    if (style.outline > 0) DrawPass(painter, style.outline * layout.fontSize / style.size);
    DrawPass(painter, 0);
}

void Label::DrawPass(Painter& painter, float outline) const {
    const float size = layout.fontSize;
    GlyphRequest request{.weight = style.weight, .pixelSize = GlyphAtlas::RasterSize(size * painter.PixelsPerUnit())};
    // From units to pixels of the raster: 3 at a size of 30, rasterized at 64, gives 6. At least
    // 1, since 0 would ask for the plain letter.
    if (outline > 0) request.outlinePixels = std::max(1l, std::lround(outline / size * request.pixelSize));
    const Vec2 center = Bounds().Center();
    const auto colorOf = [&](const PlacedCharacter& placed) {
        // An outline shows through letters that are fading, so it fades sooner than they do.
        const float opacity = GetColor().a * GetObject().WorldOpacity();
        // The label's alpha is taken out here because the next line multiplies it in. At an alpha
        // of 0.5 in a fully opaque object, letters get a factor of 0.5 and outlines 0.25.
        Color color = outline > 0 ? style.outlineColor : placed.color.value_or(GetColor().WithAlpha(1));
        color.a *= GetColor().a * (outline > 0 ? opacity : 1);
        return painter.Tint(color);
    };

    for (const PlacedCharacter& placed : layout.characters) {
        request.character = placed.character;
        const Glyph& glyph = painter.Glyphs().Get(request);
        if (!glyph.texture) continue;
        const Vec2 pen = center + placed.pen;
        Polygon quad({pen + glyph.area.min * size, pen + glyph.area.max * size}, glyph.uv, colorOf(placed));
        painter.Paint(glyph.texture, quad);
    }
    // A loop of its own, so that strokes lie over all letters of the pass. It includes characters
    // without a glyph, so a struck space has its stroke too.
    for (const PlacedCharacter& placed : layout.characters) {
        if (placed.struck) PaintStrike(painter, center + placed.pen, placed.advance, size, outline, colorOf(placed));
    }
}

}  // namespace engine
