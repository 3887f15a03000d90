#pragma once

#include <functional>
#include <string_view>

#include "tutorial/tutorial_screen.h"

namespace vantorel {

/// The chef on a card with his line, named "TobrinPopUp". Only its button, if it has one, catches taps.
Object& AddTobrinPopUp(Object& parent, const TobrinData& data, std::function<void()> onContinue);
/// After `delay`, says on the card that a tap anywhere leads on.
void AddTapHint(Object& card, float delay);

/// A text along the foot of the screen, with a button.
void AddBottomText(Object& parent, std::string_view key, std::function<void()> onContinue);

}  // namespace vantorel
