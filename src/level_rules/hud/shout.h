#pragma once

#include <string_view>

#include "core/ui/elements.h"

namespace vantorel {

/// Pops a translated line up over the kitchen, holds it for a moment and removes it. It takes no taps.
void Shout(Object& parent, std::string_view key, float textSize, Vec2 position, float holdSeconds);

}  // namespace vantorel
