#pragma once

#include "core/prelude.h"

namespace engine {
class Object;
}

namespace vantorel::driver {

/// The object of the lesson's screen that is showing, which is named after it, or null.
Object* ShownLesson();

/// Marks the prologue as complete, and ends it if it is being told.
void SkipPrologue();
/// Marks every lesson as shown.
void SkipLessons();
/// Does both each time that the lobby loads, which leaves start-up and the main menu with the save as it is.
void SkipLessonsInEveryLobby();

}  // namespace vantorel::driver
