#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace vantorel {

/// One step of an attention wave.
class AbstractRequestHandler : public Component {
public:
    /// Starts the step's animation, and answers how many seconds later the next step may begin.
    virtual float Begin() = 0;
};

/// A step that swells its object and lets it shrink back. The next step begins long before, which makes the wave.
class RectTransformScaleAnimation : public AbstractRequestHandler {
public:
    float Begin() override;

    Ease easeType = Ease::Linear;
    float scaleSize = 1.2f;
    /// Out and back.
    float eachChainDuration = 1.5f;
    float requestTime = 0.2f;

private:
    Tween pulse;
};

/// While it is enabled, begins its steps one after another, rests, and starts again. Hidden steps are skipped.
class AnimationLoopChain : public Component {
public:
    explicit AnimationLoopChain(std::vector<Ref<AbstractRequestHandler>> steps = {})
        : abstractRequests(std::move(steps)) {}

    void AddRequest(AbstractRequestHandler& step) { abstractRequests.emplace_back(step); }
    /// Drops the wave under way and begins a new one after `delay`.
    void StartCycle(float delay);

    float firstLaunchDelay = 1;
    float timeBetweenCycles = 3;

private:
    void OnEnable() override { StartCycle(firstLaunchDelay); }
    Routine Cycle(float delay);

    std::vector<Ref<AbstractRequestHandler>> abstractRequests;
    Routine cycleRoutine;
};

}  // namespace vantorel
