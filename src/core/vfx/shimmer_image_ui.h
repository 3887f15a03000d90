#pragma once

#include <vector>

#include "core/vfx/shimmer_vfx.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"

namespace vantorel {

class ShimmerImageUI;

/// Starts and stops the timed stripes of a screen together.
class ShimmersObserverUI : public Component {
public:
    void RegistrShimmer(ShimmerImageUI& shimmer);
    /// Stripes that are enabled later then start by themselves.
    void StartAllShimmers();
    void StopAllShimmers();
    bool WorkHasStarted() const { return workHasStarted; }

private:
    void OnDisable() override { StopAllShimmers(); }

    std::vector<Ref<ShimmerImageUI>> allShimmersAtScene;
    bool workHasStarted = false;
};

struct ShimmerTiming {
    float startDelay = 1;
    /// From the start of one sweep to the start of the next.
    float cycleTime = 10;
    float shimTime = 1;
    bool shouldWorkOnlyOnce = false;
    /// Starts when it is enabled, unless it has an observer that has not started.
    bool autoStartWithoutObserver = true;
};

/// A stripe that sweeps on a timer of its own.
class ShimmerImageUI : public ShimmerVFX {
public:
    explicit ShimmerImageUI(const ShimmerTiming& timing = {}, Ref<ShimmersObserverUI> shimmersObserver = {})
        : ShimmerVFX(timing.shimTime), timing(timing), shimmersObserver(std::move(shimmersObserver)) {}

    /// Starts the timer afresh, unless the component is disabled.
    void BeginShimmerWork();
    void StopWork() { timerRoutine.Stop(); }

    Signal<Ref<ShimmerImageUI>> OnShimmerEnd;

private:
    void OnEnable() override;
    Routine RunTimer();

    ShimmerTiming timing;
    Ref<ShimmersObserverUI> shimmersObserver;
    Routine timerRoutine;
};

}  // namespace vantorel
