/*
 * Finds the lesson on the screen, and marks the prologue and the lessons as done.
 * SkipLessonsInEveryLobby listens for loaded scenes and runs both skips when the scene is the
 * lobby.
 */
#include "driver/lessons.h"

#include "core/model/lesson_flags.h"
#include "core/save/prolog_data_utils.h"
#include "core/scenes/scene_management.h"
#include "driver/inspect.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/search.h"
#include "tutorial/lessons/lessons.h"
#include "tutorial/prologue/prolog_story.h"

namespace vantorel::driver {

Object* ShownLesson() {
    const std::vector<Object*> shadows = FindShown("TutorialManagerUI/Shadow");
    return shadows.empty() ? nullptr : shadows.front()->Parent();
}

void SkipPrologue() {
    PrologDataUtils::SetPrologComplete();
    // Without a story in the scenes, the saved mark is all there is to set.
    if (auto* story = FindInScenes<PrologStory>()) story->DoOnPrologComplete();
}

void SkipLessons() {
    for (const TutorialType type : EnumValues<TutorialType>()) {
        // Types that have no lesson get no flag.
        if (HasLesson(type)) LessonFlags::SetShown(type, true);
    }
}

void SkipLessonsInEveryLobby() {
    Scenes().loaded.Subscribe(&Runtime::Current(), [](const Ref<Scene>& scene, LoadSceneMode) {
        if (scene.Get() != SceneManagement::FindLobby()) return;
        SkipPrologue();
        SkipLessons();
    });
}

}  // namespace vantorel::driver
