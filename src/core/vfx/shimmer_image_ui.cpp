#include "core/vfx/shimmer_image_ui.h"

#include "core/vfx/shimmers_observer_ui.h"
#include "engine/tasks/waits.h"

namespace vantorel {

void ShimmerImageUI::OnEnable() {
    if (!shimmersObserver) {
        if (ShimmersObserverUI* observer = ShimmersObserverUI::Of(GetObject())) shimmersObserver = *observer;
    }
    if (shimmersObserver) shimmersObserver->RegistrShimmer(*this);
    if (!shimmersObserver || shimmersObserver->WorkHasStarted()) BeginShimmerWork();
}

void ShimmerImageUI::OnDestroy() {
    if (shimmersObserver) shimmersObserver->UnregistrShimmer(*this);
}

void ShimmerImageUI::BeginShimmerWork() {
    timerRoutine = RunTimer();
}

Routine ShimmerImageUI::RunTimer() {
    co_await Seconds(timing.startDelay);
    while (true) {
        DoAnimation(0);
        co_await Seconds(timing.cycleTime);
    }
}

}  // namespace vantorel
