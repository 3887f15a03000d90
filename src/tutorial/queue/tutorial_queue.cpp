/*
 * Gathers the lessons due at one moment and keeps them in the order they were added until Take
 * hands them over. Adding one checks it against those still waiting, builds it, announces it and
 * its screens, and runs its set-up before it joins the list.
 */
#include "tutorial/queue/tutorial_queue.h"

#include <algorithm>
#include <utility>

#include "core/model/lesson_flags.h"
#include "engine/base/fault.h"
#include "tutorial/lessons/lessons.h"

namespace vantorel {
namespace {

struct Exclusion {
    TutorialType added;
    TutorialType queued;
};

/// These lessons stage customers of their own, and would be in each other's way.
constexpr Exclusion kExclusions[] = {
    {TutorialType::Combo, TutorialType::FirstLevel},
    {TutorialType::RefillAllBoost, TutorialType::ServeAllBoost},
    {TutorialType::RefillAllBoost, TutorialType::LikesGoal},
    {TutorialType::RefillAllBoost, TutorialType::Combo},
    {TutorialType::ServeAllBoost, TutorialType::RefillAllBoost},
    {TutorialType::ServeAllBoost, TutorialType::LikesGoal},
    {TutorialType::ServeAllBoost, TutorialType::Combo},
};

}  // namespace

// The table is read one way, so order matters: ServeAllBoost is refused while Combo waits, but
// Combo may still follow a waiting ServeAllBoost.
bool TutorialQueue::IsExcluded(TutorialType type) const {
    return std::ranges::any_of(kExclusions, [&](const Exclusion& rule) {
        return rule.added == type && std::ranges::count(subSequences, rule.queued, &TutorialSequence::type) > 0;
    });
}

void TutorialQueue::TryAddTutorialSubSequence(TutorialType type) {
    if (IsExcluded(type)) return;
    TutorialSequence lesson = GetScreenSequence(type);
    GetEvent<TutorialSubSequenceAddedEvent>().InvokeForGlobal(type);
    for (const TutorialScreen& screen : lesson.screens)
        GetEvent<TutorialScreenAddedEvent>().InvokeForGlobal(screen.type);
    if (lesson.initSequence) Guarded(lesson.initSequence);
    // The move comes last because the loop and the hook above still read `lesson`.
    subSequences.push_back(std::move(lesson));
}

void TutorialQueue::AddIfNew(TutorialType type) {
    // Only this path looks at the shown flag; a direct TryAddTutorialSubSequence can queue a
    // lesson again.
    if (!LessonFlags::IsShown(type)) TryAddTutorialSubSequence(type);
}

std::vector<TutorialSequence> TutorialQueue::Take() {
    return std::exchange(subSequences, {});
}

}  // namespace vantorel
