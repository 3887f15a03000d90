#pragma once

#include <vector>

#include "tutorial/tutorial_sequence.h"

namespace vantorel {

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
