#pragma once

#include "core/hub/mono_singleton.h"

namespace vantorel {

/// The source of GlobalTimerUpdatedEvent: it sums the frames' real time and ticks on the first frame at or after each
/// full second, dropping what lies beyond it, so a long frame ticks once. Each tick also runs the lives' refill.
/// The same kept object counts this run's play time.
class GlobalTimer : public MonoSingleton<GlobalTimer> {
private:
    void DoOnAwake() override;
    void Update() override;

    /// Frame time summed towards the next tick.
    float globalTimer = 0;
};

}  // namespace vantorel
