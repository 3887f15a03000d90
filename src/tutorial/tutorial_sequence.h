#pragma once

#include <functional>
#include <vector>

#include "core/save/tutorial_type.h"
#include "tutorial/tutorial_screen.h"

namespace vantorel {

/// One lesson: its screens, and what it does to the game around them. Any of the hooks may be empty.
struct TutorialSequence {
    TutorialType type{};
    std::vector<TutorialScreen> screens;

    /// When it is queued, which in a level is before the HUD appears.
    std::function<void()> initSequence;
    /// Before its first screen.
    std::function<void()> onStart;
    /// However it ends. A lesson that has run `initSequence` and is never played gets this too, to undo it.
    std::function<void()> onClose;

    /// Whether it is marked as shown when it ends.
    bool runOnce = true;
    /// These count as shown too when it is aborted.
    std::vector<TutorialType> dependentTutorials;
};

}  // namespace vantorel
