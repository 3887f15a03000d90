#pragma once

#include "core/vfx/shimmer_vfx.h"

namespace vantorel {

struct ShimmerTiming {
    float startDelay = 1;
    /// From the start of one sweep to the start of the next.
    float cycleTime = 10;
    float shimTime = 1;
};

/// A stripe that sweeps on a timer of its own, for as long as it is enabled.
class ShimmerImageUI : public ShimmerVFX {
public:
    explicit ShimmerImageUI(const ShimmerTiming& timing = {}) : ShimmerVFX(timing.shimTime), timing(timing) {}

private:
    void OnEnable() override { RunTimer(); }
    Routine RunTimer();

    ShimmerTiming timing;
};

}  // namespace vantorel
