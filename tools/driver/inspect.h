#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

// What a player would find on the screen. A name is an object's own, or several along its path with any left out:
// "Close", or "SettingsPanel/Close".
namespace vantorel::driver {

/// The objects of that name that are active and not wholly transparent, the frontmost first.
std::vector<Object*> FindShown(std::string_view name);
/// Where a tap reaches the frontmost such object that a tap can reach.
std::optional<Vec2> TapPointOf(std::string_view name);
/// Whether it is, holds or is part of something that takes presses.
bool IsMeantForTaps(const Object& object);

struct Tappable {
    Object* object;
    Vec2 screen;
};

/// Everything that a tap can reach now, the frontmost first.
std::vector<Tappable> Tappables();

struct ShownText {
    Object* object;
    Vec2 screen;
    std::string text;
    /// False if it spills out of its box, or had to shrink until it is hard to read.
    bool fits;
};

/// The texts on the screen, the frontmost first, including those behind a popup.
std::vector<ShownText> ShownTexts();

/// Where it is drawn: a text's letters as they stand, or else the object's rectangle.
Rect DrawnRect(const Object& object);
/// The shown pictures and texts, not its own, that are drawn in front of it and reach over its drawn rectangle by
/// more than a hair, the frontmost first. A shade over the whole screen is not counted.
std::vector<Object*> DrawnOver(const Object& object);
/// How much of a figure, from 0 to 1, the pictures under `among` that are drawn in front of its largest picture hide,
/// by their rectangles.
float HiddenShare(const Object& figure, const Object& among);

}  // namespace vantorel::driver
