/*
 * Builds one sequence of position and scale tweens that bring the elements from a displaced or
 * scaled start back to their layout. Both ways of starting it go through `Play`, which first
 * completes the previous run and stops its pending finish timer. They differ in how the end is
 * noticed: `Animate` counts off the longest entry time, while `AnimateWithSequenceAsync` waits for
 * the sequence itself.
 */
#include "core/motion/custom_animator.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"

namespace vantorel {

CustomAnimator::CustomAnimator(std::vector<TweenComponent> allComponent, bool autoPlay, bool isUnscaledTime)
    : allComponent(std::move(allComponent)), autoPlay(autoPlay), isUnscaledTime(isUnscaledTime) {
    // The latest end among the entries, not their sum: 0.35 s after a delay of 0.2 s gives 0.55 s.
    for (const auto& entry : this->allComponent)
        maxAnimTime = std::max(maxAnimTime, entry.animationTime + entry.delayTime);
}

Vec2 CustomAnimator::GetPosition(AnimationLocation location) {
    // Indexed by the enumerator's value, so the order must match `AnimationLocation`: `Top` is 2
    // and gives {0, 1000}.
    static constexpr std::array<Vec2, 8> kOffsets{
        {{-500, 0}, {1000, 0}, {0, 1000}, {0, -1000}, {-1000, 1000}, {1000, 1000}, {-1000, -1000}, {1000, -1000}}};
    return kOffsets.at(static_cast<std::size_t>(location));
}

void CustomAnimator::OnEnable() {
    if (autoPlay) Animate();
}

void CustomAnimator::Animate() {
    Play();
    finishing = After(WhileEnabled(), maxAnimTime, [this] { OnAnimationFinished.Publish(); });
}

Task<> CustomAnimator::AnimateWithSequenceAsync() {
    Play();
    co_await playing;
    // Disabling completes the sequence early, so the end of the wait alone doesn't mean that the
    // entrance ran its course.
    if (IsActiveAndEnabled()) OnAnimationFinished.Publish();
}

void CustomAnimator::Play() {
    // Goals are read from where the elements stand, so a run still under way must be completed
    // first, or a half-way place would become the new goal.
    Settle();
    finishing.Stop();
    const Sequence sequence(*this);
    for (const TweenComponent& entry : allComponent) {
        if (!entry.rectTransform) {
            LogError("Rect transsform is null in custom animator");
            continue;
        }
        Object& element = entry.rectTransform;
        if (entry.animationType != AnimationType::Scale) {
            sequence.Insert(entry.delayTime,
                            TweenPosition(element, element.Position(), entry.animationTime, entry.easeType));
            // Moved only after the tween has taken the laid-out position as its goal, and at once,
            // so a delayed element already waits at its offset.
            element.SetPosition(element.Position() + GetPosition(entry.showingLocaion));
        }
        if (entry.animationType != AnimationType::Position) {
            sequence.Insert(entry.delayTime, TweenScale(element, element.Scale(), entry.animationTime, entry.easeType));
            element.SetScale(entry.fromScale);
        }
    }
    playing = sequence.SetUnscaled(isUnscaledTime);
}

}  // namespace vantorel
