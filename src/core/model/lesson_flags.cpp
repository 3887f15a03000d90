/*
 * Keeps the flags of seen lessons in GPrefs, so they last with the save.
 */
#include "core/model/lesson_flags.h"

#include <string>

#include "core/save/gprefs.h"
#include "core/save/tutorial_type.h"

namespace vantorel::LessonFlags {
namespace {

constexpr auto kLobbyLesson = "lobbyTutorialCompleted";

// The key holds the enumerator's name, so renaming one loses its saved flag and IsShown answers
// its default.
std::string LessonKey(TutorialType type) {
    return "Tutorial" + EnumName(type);
}

}  // namespace

bool IsShown(TutorialType type, bool defaultState) {
    return GPrefs::GetBool(LessonKey(type), defaultState);
}

void SetShown(TutorialType type, bool newState) {
    GPrefs::SetBool(LessonKey(type), newState);
}

bool IsLobbyLessonDone() {
    return GPrefs::GetBool(kLobbyLesson);
}

void SetLobbyLessonDone(bool isCompleted) {
    GPrefs::SetBool(kLobbyLesson, isCompleted);
}

}  // namespace vantorel::LessonFlags
