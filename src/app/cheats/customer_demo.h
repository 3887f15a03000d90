#pragma once

// A customer who plays moods and a walk for the developers, on the cheat panel.

#include "core/prelude.h"
#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace vantorel {

/// Plays, 5 s after it starts, a turn from idle to happy; or else a walk, and 5 s later back to idle. It needs the
/// figure's animator on its own object, and does nothing without.
class DemoWaiterSpineAnimation : public Component {
public:
    explicit DemoWaiterSpineAnimation(bool isIdleToHappyOnly) : isIdleToHappyOnly(isIdleToHappyOnly) {}

private:
    void Start() override;

    Ref<Animator> skeletonAnimation;
    bool isIdleToHappyOnly;
};

/// Opens the demo over the cheat panel.
void OpenCustomerDemo();

}  // namespace vantorel
