#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace vantorel {

/// Sweeps a bright stripe across the Image or SpriteRenderer of its object.
class ShimmerVFX : public Component {
public:
    /// `delay` comes before a sweep that a controller asks for.
    explicit ShimmerVFX(float shimTime = 1, float delay = 0) : shimTime(shimTime), delay(delay) {}

    /// Ends any sweep and, unless the component is disabled, starts one after the wait.
    void DoAnimation(float wait, std::function<void()> callback = {});
    void AnimateByController(std::function<void()> callback = {}) { DoAnimation(delay, std::move(callback)); }

private:
    Routine SweepAfter(float wait, std::function<void()> callback);

    float shimTime;
    float delay;
    Routine shim;
    Tween sweep;
};

}  // namespace vantorel
