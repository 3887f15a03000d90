/*
 * Finds a lesson by asking the five groups in turn for its type; the first answer wins, and
 * GetScreenSequence stamps it with that type.
 */
#include "tutorial/lessons/lessons.h"

#include <utility>

namespace vantorel {
namespace {

std::optional<TutorialSequence> Make(TutorialType type) {
    for (const auto group : {lessons::Cooking, lessons::Rules, lessons::Boosters, lessons::Menus, lessons::Seasons}) {
        if (std::optional<TutorialSequence> lesson = group(type)) return lesson;
    }
    return std::nullopt;
}

}  // namespace

// Builds the lesson and drops it, so making one must stay free of side effects.
bool HasLesson(TutorialType type) {
    return Make(type).has_value();
}

TutorialSequence GetScreenSequence(TutorialType tutorialType) {
    std::optional<TutorialSequence> lesson = Make(tutorialType);
    if (!lesson) throw std::out_of_range("tutorialType");
    lesson->type = tutorialType;
    return std::move(*lesson);
}

}  // namespace vantorel
