#pragma once

#include "core/vfx/shimmer_vfx.h"
#include "engine/base/ref.h"

namespace vantorel {

class ShimmersObserverUI;

struct ShimmerTiming {
    float startDelay = 1;
    /// From the start of one sweep to the start of the next.
    float cycleTime = 10;
    float shimTime = 1;
};

/// A stripe that sweeps on a timer of its own, for as long as it is enabled. On a screen with a ShimmersObserverUI it
/// waits for the observer to start, and stops with it.
class ShimmerImageUI : public ShimmerVFX {
public:
    explicit ShimmerImageUI(const ShimmerTiming& timing = {}) : ShimmerVFX(timing.shimTime), timing(timing) {}

    /// Starts the timer afresh: the first sweep comes after the start delay.
    void BeginShimmerWork();
    void StopWork() { timerRoutine.Stop(); }

private:
    void OnEnable() override;
    void OnDestroy() override;
    Routine RunTimer();

    ShimmerTiming timing;
    Ref<ShimmersObserverUI> shimmersObserver;
    Routine timerRoutine;
};

}  // namespace vantorel
