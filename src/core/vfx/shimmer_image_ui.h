#pragma once

#include "core/vfx/shimmer_vfx.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"

namespace vantorel {

class ShimmersObserverUI;

struct ShimmerImageSettings {
    float startDelay = 1;
    /// From the start of one sweep to the start of the next.
    float cycleTime = 10;
    float shimTime = 1;
    /// Sweeps once after the start delay, and then rests until it is started again.
    bool shouldWorkOnlyOnce = false;
    /// Starts by itself when it is shown; otherwise only its screen's observer starts it.
    bool autoStartWithoutObserver = true;
    /// How far the stripe reaches against the picture: below 1 it crosses only the middle.
    float maskScale = 1;
};

/// A stripe that sweeps across the picture of its object on a timer of its own, for as long as it is enabled. On a
/// screen with a ShimmersObserverUI it waits for the observer to start, and stops with it.
class ShimmerImageUI : public ShimmerVFX {
public:
    explicit ShimmerImageUI(const ShimmerImageSettings& settings = {})
        : ShimmerVFX(settings.shimTime), settings(settings) {}

    /// Starts the timer afresh: the first sweep comes after the start delay.
    void BeginShimmerWork() { StartShimmerRoutin(settings.cycleTime, true); }
    void StopWork() { timerRoutine.Stop(); }
    /// Waits the start delay on a first launch and `cycleTime` otherwise, and then sweeps.
    void StartShimmerRoutin(float cycleTime, bool isFirstLaunch);

    /// As each sweep ends.
    Signal<ShimmerImageUI&> OnShimmerEnd;

private:
    void Awake() override { DoInitShimmer(); }
    void OnEnable() override;
    void OnDestroy() override;
    /// Takes the picture to shine over and the screen's observer. Without a picture it stays unprepared and never
    /// sweeps.
    void DoInitShimmer();
    Routine RunTimer(float wait, float cycleTime);

    ShimmerImageSettings settings;
    bool prepared = false;
    Ref<ShimmersObserverUI> shimmersObserver;
    Routine timerRoutine;
};

}  // namespace vantorel
