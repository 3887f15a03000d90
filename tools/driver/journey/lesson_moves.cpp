// Doing what the chef says.

#include "driver/command.h"
#include "driver/journey/moves.h"
#include "driver/lessons.h"
#include "engine/scene/object.h"

namespace vantorel::driver {
namespace {

/// The last is for the screens that any tap closes. While a screen takes no taps, this is how the journey waits.
bool FollowLesson(Driver& driver) {
    return TryTap(driver, "TutorialManagerUI/Next") || TryTap(driver, "TutorialManagerUI/Hole") ||
           TryTap(driver, "TutorialManagerUI/Shadow");
}

void NextLesson(Driver& driver, Arguments&) {
    const Ref<Object> present = ShownLesson();
    PlayJourneyUntil(driver, [&] { return !present && ShownLesson(); });
    driver.Out() << ShownLesson()->Name() << '\n';
}

const Command kNextLesson{"next-lesson", "", "plays on until a lesson's next screen shows; prints its name",
                          NextLesson};
const Move kFollowLesson{Turn::Lesson, "follow a lesson", FollowLesson};

}  // namespace
}  // namespace vantorel::driver
