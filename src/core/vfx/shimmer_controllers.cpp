/*
 * Runs a wave as one coroutine that starts its stripes in list order and repeats only while
 * cycleDelay holds a value.
 */
#include "core/vfx/shimmer_controllers.h"

#include "core/model/progress.h"
#include "engine/tasks/waits.h"

namespace vantorel {

void ShimmerController::StartWork() {
    StopWork();
    progress = WorkRoutine();
}

void ShimmerController::StopWork() {
    progress.Stop();
}

Routine ShimmerController::WorkRoutine() {
    do {
        if (wave.startDelay > 0) co_await Seconds(wave.startDelay);
        for (const Ref<ShimmerVFX>& shimmer : wave.shimmers) {
            // A stripe that is gone is skipped but its delay still passes, so the others keep
            // their rhythm.
            if (shimmer) shimmer->AnimateByController();
            co_await Seconds(wave.workingDelay);
        }
        // The delay after the last stripe counts too: three stripes at 0.3 s and a pause of 0.3 s
        // give a wave every 1.2 s, plus any start delay.
        if (cycleDelay) co_await Seconds(*cycleDelay);
    } while (cycleDelay);
}

bool ShimmerTabletMenuController::NeedShimmers() {
    return Progress::FirstRestaurantNextLevel() <= MaxLevelToShow;
}

void ShimmerTabletMenuController::OnEnable() {
    if (NeedShimmers()) StartWork();
}

}  // namespace vantorel
