/*
 * Runs a coroutine that begins each visible step, waits the seconds that the step answers, and
 * rests after the last. The scale step answers with a time of its own rather than its full length,
 * so neighbouring pulses can overlap.
 */
#include "core/motion/loop_chain.h"

#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"

namespace vantorel {

float RectTransformScaleAnimation::Begin() {
    // Brings the object back to rest, as both goals derive from its present scale: from 1 it goes
    // to 1.2 in 0.75 s and back in 0.75 s.
    pulse.Complete();
    Object& object = GetObject();
    pulse = Sequence(object)
                .Append(TweenScale(object, object.Scale() * scaleSize, eachChainDuration / 2, easeType))
                .Append(TweenScale(object, object.Scale(), eachChainDuration / 2, easeType));
    return requestTime;
}

void AnimationLoopChain::StartCycle(float delay) {
    // Stopped first, so that two waves never run side by side.
    cycleRoutine.Stop();
    cycleRoutine = Cycle(delay);
}

Routine AnimationLoopChain::Cycle(float delay) {
    co_await Seconds(delay);
    while (!abstractRequests.empty()) {
        // By index: steps may be added during the wave.
        for (std::size_t i = 0; i < abstractRequests.size(); ++i) {
            const auto step = abstractRequests[i];
            if (step && step->IsActiveAndEnabled()) co_await Seconds(step->Begin());
        }
        co_await Seconds(timeBetweenCycles);
    }
    // Reached once a round ends or begins with no steps; a step added later waits for the next
    // `StartCycle`.
    LogWarning("REQUEST QUEQUE IS NULL");
}

}  // namespace vantorel
