#pragma once

#include "core/prelude.h"

namespace vantorel {
enum class TutorialType;
}  // namespace vantorel

// Which lessons the player has seen. The tutorial shows them; the levels, the lobby and the milestones read them.
namespace vantorel::LessonFlags {

bool IsShown(TutorialType type, bool defaultState = false);
void SetShown(TutorialType type, bool newState);
/// The lobby's lesson, kept apart from the others.
bool IsLobbyLessonDone();
void SetLobbyLessonDone(bool isCompleted);

}  // namespace vantorel::LessonFlags
