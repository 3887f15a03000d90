#pragma once

#include <optional>

#include "tutorial/tutorial_sequence.h"

namespace vantorel {

/// Whether the game has a lesson of that type.
bool HasLesson(TutorialType type);
/// Makes the lesson, which changes nothing yet. Throws std::out_of_range if there is none.
TutorialSequence GetScreenSequence(TutorialType tutorialType);

/// Each group makes the lessons of its own types, and answers nothing for the others.
namespace lessons {

std::optional<TutorialSequence> Cooking(TutorialType type);
std::optional<TutorialSequence> Rules(TutorialType type);
std::optional<TutorialSequence> Boosters(TutorialType type);
std::optional<TutorialSequence> Menus(TutorialType type);
std::optional<TutorialSequence> Seasons(TutorialType type);

}  // namespace lessons
}  // namespace vantorel
