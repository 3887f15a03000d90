#pragma once

#include <functional>
#include <string_view>

#include "core/prelude.h"
#include "engine/scene/object.h"

// Notices that stand between the player and the game. They need no popup manager, and show themselves at once.
namespace vantorel {

/// Its button takes the screen away and calls `retry`, which may show a new one. One that `retriesByItself` also
/// loads the main menu again once its bar has filled.
Object& AddNoInternetScreen(Object& parent, std::function<void()> retry, bool closable = false,
                            bool retriesByItself = false);

/// The forced update. It leads to the store and cannot be closed, since this version cannot become a newer one.
Object& AddGameUpdateCanvas(Object& parent);

/// It has a close button only when `value` is 1.
Object& AddMainteinanceCanvas(Object& parent, int value);

/// A warning that the player must acknowledge, such as a damaged save. `closed` may be empty.
Object& AddMessageBox(Object& parent, std::string_view titleKey, std::string_view textKey,
                      std::function<void()> closed = {});

}  // namespace vantorel
