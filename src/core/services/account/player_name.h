#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

// The name that the player gave, or that the sign-in brought.
namespace vantorel::PlayerName {

inline constexpr std::string_view kGuest = "Guest";
/// The saved name; kGuest for one who gave none.
std::string Saved();
/// The name as the player reads it: kGuest, in the language of the game.
std::string ToShow();

}  // namespace vantorel::PlayerName
