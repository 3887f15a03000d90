#pragma once

#include <functional>
#include <string>

#include "core/ui/buttons.h"

namespace vantorel {

/// Explains `subject` in a speech bubble above it, for a few seconds or until the next press anywhere. So there is
/// never more than one. `text` is shown as it stands.
void ShowInfoBubble(Object& subject, std::string text);

/// A small round button, named "Info", that shows such a bubble.
ui::PushButton& AddInfoButton(Object& parent, std::function<std::string()> text, ui::Place place);

}  // namespace vantorel
