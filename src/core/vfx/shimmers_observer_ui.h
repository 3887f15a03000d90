#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace vantorel {

class ShimmerImageUI;

/// Starts and stops together the timed stripes of the screen that it sits on, such as a popup that lets its pictures
/// shine only once it has opened. A stripe that is shown after the start sweeps on its own timer at once; one that
/// has no observer above it never waits for one.
class ShimmersObserverUI : public Component {
public:
    /// Every registered stripe that is shown begins its timer afresh, with its first wait.
    void StartAllShimmers();
    void StopAllShimmers();
    bool WorkHasStarted() const { return workHasStarted; }

    void RegistrShimmer(ShimmerImageUI& shimmer);
    void UnregistrShimmer(const ShimmerImageUI& shimmer);

    /// The observer of the screen that holds `object`, if there is one.
    static ShimmersObserverUI* Of(const Object& object);

private:
    void OnDisable() override { StopAllShimmers(); }

    bool workHasStarted = false;
    std::vector<Ref<ShimmerImageUI>> allShimmersAtScene;
};

}  // namespace vantorel
