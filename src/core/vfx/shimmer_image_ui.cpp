/*
 * Drives the sweeps of one picture from a repeating timer. Waking looks up the observer and marks
 * the stripe prepared; enabling registers it and may start the timer, which then calls DoAnimation
 * for each sweep. With an observer present, the timer starts here only if the observer's work has
 * already begun, and otherwise waits for its StartAllShimmers.
 */
#include "core/vfx/shimmer_image_ui.h"

#include "core/vfx/shimmers_observer_ui.h"
#include "engine/base/log.h"
#include "engine/render/sprite_graphic.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"

namespace vantorel {

void ShimmerImageUI::DoInitShimmer() {
    auto* maskImage = GetObject().Get<SpriteGraphic>();
    if (!maskImage) return LogError("Shimmer's parent doesn't contain Image!");
    maskImage->SetShineScale(settings.maskScale);
    prepared = true;
    if (ShimmersObserverUI* observer = ShimmersObserverUI::Of(GetObject())) {
        shimmersObserver = *observer;
    } else {
        Log("Shimmer can't find ShimmersObserverUI. This shimmer will work independently.");
    }
}

void ShimmerImageUI::OnEnable() {
    // Runs at each enabling; the observer ignores a stripe that it already holds.
    if (shimmersObserver) shimmersObserver->RegistrShimmer(*this);
    const bool observerAllows = !shimmersObserver || shimmersObserver->WorkHasStarted();
    if (settings.autoStartWithoutObserver && observerAllows) BeginShimmerWork();
}

void ShimmerImageUI::OnDestroy() {
    if (shimmersObserver) shimmersObserver->UnregistrShimmer(*this);
}

void ShimmerImageUI::StartShimmerRoutin(float cycleTime, bool isFirstLaunch) {
    // The old timer ends even when no new one may start, so two never run side by side.
    timerRoutine.Stop();
    if (!prepared || !GetObject().IsActiveInHierarchy()) return;
    timerRoutine = RunTimer(isFirstLaunch ? settings.startDelay : cycleTime, cycleTime);
}

// Sweeps start `cycleTime` apart, from the start of one to the start of the next.
Routine ShimmerImageUI::RunTimer(float wait, float cycleTime) {
    co_await Seconds(wait);
    while (true) {
        // No wait is passed on, since the timer has done the waiting. It doesn't wait for the
        // sweep either: a cycle of 10 s with a sweep of 1 s leaves 9 s of rest.
        DoAnimation(0, [this] { OnShimmerEnd.Publish(*this); });
        if (settings.shouldWorkOnlyOnce) co_return;
        co_await Seconds(cycleTime);
    }
}

}  // namespace vantorel
