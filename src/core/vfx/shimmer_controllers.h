#pragma once

#include <optional>
#include <vector>

#include "core/vfx/shimmer_vfx.h"
#include "engine/base/ref.h"

namespace vantorel {

struct ShimmerWave {
    /// In the order in which they sweep.
    std::vector<Ref<ShimmerVFX>> shimmers;
    float startDelay = 0;
    /// From one stripe to the next.
    float workingDelay = 0.3f;
};

/// Sweeps a list of stripes one after another, once each time it is enabled.
class ShimmerController : public Component {
public:
    explicit ShimmerController(ShimmerWave wave) : wave(std::move(wave)) {}

    void StartWork();
    /// Sweeps that have begun still finish.
    void StopWork();

protected:
    void OnEnable() override { StartWork(); }

    /// If set, the wave starts again this long after it has ended.
    std::optional<float> cycleDelay;

private:
    Routine WorkRoutine();

    ShimmerWave wave;
    Routine progress;
};

/// Wave after wave.
class ShimmerCycleController : public ShimmerController {
public:
    explicit ShimmerCycleController(ShimmerWave wave, float pause = 0.3f) : ShimmerController(std::move(wave)) {
        cycleDelay = pause;
    }
};

/// One wave over the tablet's buttons, for new players only.
class ShimmerTabletMenuController : public ShimmerController {
public:
    static constexpr int MaxLevelToShow = 4;

    using ShimmerController::ShimmerController;
    static bool NeedShimmers();

private:
    void OnEnable() override;
};

}  // namespace vantorel
