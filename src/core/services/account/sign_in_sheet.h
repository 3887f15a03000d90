#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/tasks/task.h"

namespace vantorel {

/// The screen of a local login service, which halts the game while it is up. It offers `accountName`, or else the
/// player's name, and answers with the name that was confirmed; with none when the player cancels. `title` is the key
/// of the service's name.
Task<std::string> ShowSignInSheet(std::string accountName, std::string title = "sign_in");

}  // namespace vantorel
