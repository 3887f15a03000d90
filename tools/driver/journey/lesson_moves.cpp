// Doing what the chef says.

#include "driver/journey/moves.h"

namespace vantorel::driver {
namespace {

/// The last is for the screens that any tap closes. While a screen takes no taps, this is how the journey waits.
bool FollowLesson(Driver& driver) {
    return TryTap(driver, "TutorialManagerUI/Next") || TryTap(driver, "TutorialManagerUI/Hole") ||
           TryTap(driver, "TutorialManagerUI/Shadow");
}

const Move kFollowLesson{Turn::Lesson, "follow a lesson", FollowLesson};

}  // namespace
}  // namespace vantorel::driver
