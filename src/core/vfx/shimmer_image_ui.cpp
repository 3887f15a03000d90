#include "core/vfx/shimmer_image_ui.h"

#include <algorithm>

#include "engine/tasks/waits.h"

namespace vantorel {

void ShimmersObserverUI::RegistrShimmer(ShimmerImageUI& shimmer) {
    std::erase_if(allShimmersAtScene, [&](const auto& known) { return !known || known.Get() == &shimmer; });
    allShimmersAtScene.emplace_back(shimmer);
}

void ShimmersObserverUI::StartAllShimmers() {
    for (const auto& shimmer : allShimmersAtScene) {
        if (shimmer) shimmer->BeginShimmerWork();
    }
    workHasStarted = true;
}

void ShimmersObserverUI::StopAllShimmers() {
    for (const auto& shimmer : allShimmersAtScene) {
        if (shimmer) shimmer->StopWork();
    }
    workHasStarted = false;
}

void ShimmerImageUI::OnEnable() {
    if (shimmersObserver) shimmersObserver->RegistrShimmer(*this);
    const bool mayStart = !shimmersObserver || shimmersObserver->WorkHasStarted();
    if (timing.autoStartWithoutObserver && mayStart) BeginShimmerWork();
}

void ShimmerImageUI::BeginShimmerWork() {
    StopWork();
    if (IsActiveAndEnabled()) timerRoutine = RunTimer();
}

Routine ShimmerImageUI::RunTimer() {
    co_await Seconds(timing.startDelay);
    while (true) {
        DoAnimation(0, [self = Ref(this)] {
            if (self) self->OnShimmerEnd.Publish(self);
        });
        if (timing.shouldWorkOnlyOnce) co_return;
        co_await Seconds(timing.cycleTime);
    }
}

}  // namespace vantorel
