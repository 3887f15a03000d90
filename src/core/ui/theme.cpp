/*
 * Builds sprite names from a shape and a tint: "button" with Tint::Gold gives "ui/button_gold".
 */
#include "core/ui/theme.h"

#include <fmt/core.h>

namespace vantorel::ui {

Sprite Tinted(std::string_view shape, Tint tint) {
    // Indexed by the value of Tint, so the two must keep the same order.
    constexpr std::string_view kNames[] = {"green", "blue", "red", "gold", "grey", "purple", "cream"};
    return fmt::format("ui/{}_{}", shape, kNames[static_cast<int>(tint)]);
}

}  // namespace vantorel::ui
