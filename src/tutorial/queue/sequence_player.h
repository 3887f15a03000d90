#pragma once

#include <vector>

#include "core/events/game_event.h"
#include "engine/base/owner.h"
#include "engine/tasks/task.h"
#include "tutorial/tutorial_sequence.h"

namespace vantorel {

/// A lesson has ended, properly or not, and has been marked as shown if it runs once.
struct TutorialSubSequenceFinishedEvent : GameEvent<TutorialType> {};

/// `Global<TutorialScreenSequencePlayer>()` plays every queue of lessons on the overlay, one queue at a time. Whatever
/// goes wrong in a lesson ends only that lesson, whose `onClose` still runs.
class TutorialScreenSequencePlayer : public Owner {
public:
    /// Interrupts the queue before it. The task ends when this queue has, in whichever way.
    Task<> PlaySequencesAsync(std::vector<TutorialSequence> lessons);
    /// Aborts the screen that is showing. The lessons behind it are dropped, and will be offered again.
    void Interrupt();

    /// Undoes the set-up of a lesson that will not be played.
    static void Drop(const TutorialSequence& lesson);

private:
    Task<> PlayLesson(TutorialSequence lesson, int run);
    Task<CloseType> PlayScreen(TutorialScreen screen);

    /// Counts interruptions: a queue plays on only while this is what it was at its start.
    int currentRun = 0;
};

}  // namespace vantorel
