#pragma once

// Components that animate the scale of their own object.

#include <functional>

#include "core/prelude.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace vantorel {

struct ScaleInOutSettings {
    Ease easeType = Ease::OutBack;
    float scaleInTime = 0.5f;
    /// Grows in from nothing; otherwise shrinks away.
    bool isScaleIn = true;
    /// Plays each time it is enabled.
    bool playOnAwake = true;
};

class ScaleInOut : public Component {
public:
    explicit ScaleInOut(const ScaleInOutSettings& settings = {}) : settings(settings) {}

    /// Does nothing while an earlier call is still playing.
    void Scale();
    bool IsAnimationComplete() const { return !tween.IsActive(); }
    /// Tells the listeners that the object has its size; an animation does so as it ends.
    void FireOnComplete() { onComplete.Publish(); }

    Signal<> onComplete;

private:
    void OnEnable() override;

    ScaleInOutSettings settings;
    Tween tween;
};

/// Acts each time the ScaleInOut of its own object finishes. That ScaleInOut is added first.
class ScaleInOutFinishHandler : public Component {
private:
    void Awake() override;
    virtual void OnComplete() = 0;
};

/// Shrinks its object away, as when burnt food is thrown out.
class ScaleOutComponent : public Component {
public:
    explicit ScaleOutComponent(Ease easeType = Ease::InBack) : easeType(easeType) {}

    void ScaleOut(std::function<void()> callback);

private:
    Ease easeType;
};

/// Pops a mark into view whenever it is shown.
class Tick : public Component {
public:
    explicit Tick(Ease easeType = Ease::OutBack) : easeType(easeType) {}

private:
    void OnEnable() override;
    void OnDisable() override { growing.Complete(); }

    Ease easeType;
    Tween growing;
};

/// Makes its object swell and settle.
class Scaler : public Component {
public:
    /// A pop that is under way is finished first, so the object always returns to its own size.
    void ScaleUpDown();

    float scaleSize = 1.2f;
    float scaleTimeUp = 0.2f;
    float scaleTimeDown = 0.2f;

private:
    Tween popping;
};

/// Wobbles: width and height swing between 1 and 1.1, a quarter of a period apart.
class JellyEffect : public Component {
    void Update() override;

    float counter = 0;
};

/// Pulses for as long as it is enabled, and then puts the scale back.
class PingPongScaler : public Component {
public:
    /// `frequency` is the seconds of one swing out and back.
    explicit PingPongScaler(float scaleRatio = 1.2f, float frequency = 1)
        : scaleRatio(scaleRatio), frequency(frequency) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    float scaleRatio;
    float frequency;
    Vec2 originScale{1, 1};
};

}  // namespace vantorel
