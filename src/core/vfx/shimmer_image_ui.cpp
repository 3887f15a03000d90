#include "core/vfx/shimmer_image_ui.h"

#include "engine/tasks/waits.h"

namespace vantorel {

Routine ShimmerImageUI::RunTimer() {
    co_await Seconds(timing.startDelay);
    while (true) {
        DoAnimation(0);
        co_await Seconds(timing.cycleTime);
    }
}

}  // namespace vantorel
