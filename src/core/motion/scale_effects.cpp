/*
 * Animates an object's scale, through tweens in most classes and straight from the clock in
 * JellyEffect. The growing effects take the current scale as their target before zeroing it, so an
 * earlier animation must be over by then. That is why the tween handles are kept and are checked
 * or completed first.
 */
#include "core/motion/scale_effects.h"

#include <cmath>

#include "engine/runtime/time.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kShrinkDelay = 0.05f;
constexpr float kScaleOutTime = 0.5f;
constexpr float kTickSeconds = 0.5f;
constexpr float kJellySwing = 0.1f;
constexpr float kJellyRadiansPerSecond = 5;

}  // namespace

void ScaleInOut::OnEnable() {
    if (settings.playOnAwake) Scale();
}

void ScaleInOut::Scale() {
    // A call halfway through growing would otherwise take the half-grown scale for the full one.
    if (!IsAnimationComplete()) return;
    Object& object = GetObject();
    if (settings.isScaleIn) {
        const Vec2 fullScale = object.Scale();
        object.SetScale(0);
        tween = TweenScale(object, fullScale, settings.scaleInTime, settings.easeType);
    } else {
        tween = TweenScale(object, 0.f, settings.scaleInTime, settings.easeType).SetDelay(kShrinkDelay);
    }
    tween.EndWith(this).OnComplete([this] { FireOnComplete(); });
}

void ScaleInOutFinishHandler::Awake() {
    GetObject().Require<ScaleInOut>().onComplete.Subscribe(this, [this] { OnComplete(); });
}

void ScaleOutComponent::ScaleOut(std::function<void()> callback) {
    TweenScale(GetObject(), 0.f, kScaleOutTime, easeType).OnComplete(std::move(callback));
}

void Tick::OnEnable() {
    // OnDisable completes the tween, so this reads the full size even after an interrupted growth.
    const Vec2 scale = GetObject().Scale();
    GetObject().SetScale(0);
    growing = TweenScale(GetObject(), scale, kTickSeconds, easeType).SetUnscaled();
}

void Scaler::ScaleUpDown() {
    popping.Complete();
    const Vec2 scale = GetObject().Scale();
    popping = Sequence(*this)
                  .Append(TweenScale(GetObject(), scale * scaleSize, scaleTimeUp, Ease::OutBack))
                  .Append(TweenScale(GetObject(), scale, scaleTimeDown, Ease::OutBack))
                  .SetUnscaled();
}

void JellyEffect::Update() {
    counter += Time::Delta();
    const float phase = kJellyRadiansPerSecond * counter;
    // At phase 0 this gives width 1.05 and height 1.1; one wobble takes 2π/5, about 1.26 seconds.
    GetObject().SetScale(1.f + kJellySwing * (Vec2{std::sin(phase), std::cos(phase)} + 1.f) / 2.f);
}

void PingPongScaler::OnEnable() {
    originScale = GetObject().Scale();
    Sequence(GetObject())
        .Append(TweenScale(GetObject(), originScale * scaleRatio, frequency / 2))
        .Append(TweenScale(GetObject(), originScale, frequency / 2))
        .SetLoops(kForever)
        .EndWith(WhileEnabled());
}

void PingPongScaler::OnDisable() {
    // Disabling can cut a swing short, and the next OnEnable would take that swollen scale as its
    // origin.
    GetObject().SetScale(originScale);
}

}  // namespace vantorel
