#pragma once

#include <string>
#include <string_view>

#include "core/ui/theme.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"

// The passive parts of a screen. Each function adds a child to `parent` and returns what there is to keep of it.
namespace vantorel::ui {

/// Where an element goes, in design pixels with y up. Inside a row, column or grid only `size` counts.
struct Place {
    /// The point of the element that is pinned to the same point of its parent.
    Vec2 anchor = anchor::kCenter;
    Vec2 at{0, 0};
    /// A width or height of 0 stands for the element's usual one.
    Vec2 size{0, 0};
};

/// Where a screen keeps its counters.
inline constexpr Place kTopLeftCorner{.anchor = anchor::kTopLeft, .at = {kGap, -kGap}};
inline constexpr Place kTopRightCorner{.anchor = anchor::kTopRight, .at = {-kGap, -kGap}};

/// A canvas that covers the screen, on one of the layers of layers.h.
Object& MakeCanvas(Object& parent, std::string name, int layer, int order = 0);
/// The nearest canvas that holds the object; throws if there is none.
Object& CanvasOf(const Object& object);
/// Hides the children at once, so that the layout forgets them, and destroys them.
void Clear(Object& parent);
/// An empty rectangle. Like every element, it turns and scales about its centre.
Object& Box(Object& parent, std::string name, Place place = {}, Vec2 usualSize = {0, 0});
/// An empty rectangle that covers its parent.
Object& Fill(Object& parent, std::string name, float margin = 0);

/// Darkens all of its parent and keeps presses from what lies behind.
Object& Shade(Object& parent, Color color = kShade);
/// A picture that covers its parent, cropped as needed.
Image& Backdrop(Object& parent, Sprite sprite);
/// A stretched frame, such as "ui/panel", "ui/card", "ui/tile", "ui/inset", "ui/pill" or "ui/bubble".
Object& Panel(Object& parent, std::string name, Sprite frame, Place place);
/// A picture that keeps its proportions, named after its sprite.
Image& Icon(Object& parent, Sprite sprite, Place place = {});
/// Slowly turning rays, to put behind a prize.
Object& Rays(Object& parent, Place place = {});

/// A translated text, named after its key, that wraps and shrinks to fit. It is usually 600 wide and one line high.
Label& Text(Object& parent, std::string_view key, const TextStyle& style, Place place = {});
/// The same, empty until SetText or SetKey is called on it.
Label& Value(Object& parent, std::string name, const TextStyle& style, Place place = {});
/// A ribbon with a translated title; the key may be empty.
Label& Title(Object& parent, std::string_view key, Tint tint, Place place = {});
/// The dark pill along the bottom of a lobby side button, `width` wide, with its countdown's text, empty until set.
Label& CountdownPill(Object& parent, float width);
/// A red dot on the parent's top right corner, for a count or a "!". Its object is the label's parent.
Label& Badge(Object& parent, std::string_view text = "!");

// These place their children and take the size of them, unless `place` gives one.
Object& Row(Object& parent, float spacing = kGap, Place place = {});
Object& Column(Object& parent, float spacing = kGap, Place place = {});
/// An incomplete last row is centred.
Object& Grid(Object& parent, int columns, Vec2 spacing = {kGap, kGap}, Place place = {});
/// Its Content() is a row or a column or, given `columns`, a grid.
ScrollView& Scroll(Object& parent, Axis axis, Place place, float spacing = kGap, int columns = 0);

}  // namespace vantorel::ui
