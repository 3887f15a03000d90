#pragma once

#include <vector>

#include "core/events/game_event.h"
#include "tutorial/tutorial_sequence.h"

namespace vantorel {

/// A lesson has been queued; then, one for each of its screens, in order, `TutorialScreenAddedEvent`. Both come
/// before the lesson has set anything up.
struct TutorialSubSequenceAddedEvent : GameEvent<TutorialType> {};
struct TutorialScreenAddedEvent : GameEvent<TutorialScreenType> {};

/// The lessons that one moment of the game calls for, in playing order.
class TutorialQueue {
public:
    /// Makes the lesson and sets it up, unless one that is queued already keeps it out.
    void TryAddTutorialSubSequence(TutorialType type);
    /// The same, for a lesson that has not been shown yet.
    void AddIfNew(TutorialType type);

    /// Hands the lessons over, and is empty afterwards.
    std::vector<TutorialSequence> Take();

private:
    bool IsExcluded(TutorialType type) const;

    std::vector<TutorialSequence> subSequences;
};

}  // namespace vantorel
