#pragma once

#include "core/ui/dialog.h"

// What a phone would draw over the game itself: signing in, paying, sharing.
namespace vantorel::ui {

/// Stands game time still until `ended` does, and until every other such halt has ended too.
Task<> HaltGameUntil(Task<> ended);

/// A frame over every scene and popup, with no close button. Fill its body, then hand it to ShowSystemSheet.
DialogFrame& MakeSystemSheet(std::string name, std::string_view titleKey, float width);
/// Shows the sheet, with the game halted, until `answered` ends; then destroys it.
Task<> ShowSystemSheet(Ref<DialogFrame> frame, Task<> answered);

}  // namespace vantorel::ui
