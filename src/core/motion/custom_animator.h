#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/signal.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace vantorel {

enum class AnimationType { Position, Scale, PositionAndScale };
enum class AnimationLocation { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

/// How one element of a screen makes its entrance.
struct TweenComponent {
    Ref<Object> rectTransform;
    AnimationType animationType = AnimationType::Scale;
    AnimationLocation showingLocaion = AnimationLocation::Top;
    Ease easeType = Ease::OutBack;
    float animationTime = 0.35f;
    float delayTime = 0;
    Vec2 fromScale{0, 0};
};

/// The entry animation of a screen: each element slides in from a side, grows, or both, to where it was laid out.
class CustomAnimator : public Component {
public:
    /// With `autoPlay` it plays whenever it is enabled.
    explicit CustomAnimator(std::vector<TweenComponent> allComponent, bool autoPlay = true, bool isUnscaledTime = true);

    /// OnAnimationFinished follows on game time, whatever clock the elements move on.
    void Animate();
    /// Ends, and publishes OnAnimationFinished, when the last element has arrived.
    Task<> AnimateWithSequenceAsync();

    /// How far from its place an element starts, in design pixels.
    static Vec2 GetPosition(AnimationLocation location);

    Signal<> OnAnimationFinished;

private:
    void OnEnable() override;
    void OnDisable() override { Settle(); }
    void Play();
    /// Puts every element at rest, which is where the next entrance reads its goal.
    void Settle() { playing.Complete(); }

    std::vector<TweenComponent> allComponent;
    bool autoPlay;
    bool isUnscaledTime;
    float maxAnimTime = 0;
    Tween playing;
    Task<> finishing;
};

}  // namespace vantorel
