#pragma once

// Components that change or hide their own object as time passes.

#include <vector>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace vantorel {

/// Hides its object a while after each time it is shown.
class ObjectShowTime : public Component {
public:
    explicit ObjectShowTime(float timeToHide) : timeToHide(timeToHide) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    float timeToHide;
};

/// Rises steadily from where it was made, such as the amount of a tip, for as long as it is enabled. Each time it is
/// enabled it starts again from there; disabled, it hides its object.
class DigitAnimation : public Component {
public:
    /// `speed` is in its parent's units a second, along its own y axis. With `riseSeconds` it then stands still.
    explicit DigitAnimation(float speed, float riseSeconds = kForever) : speed(speed), riseSeconds(riseSeconds) {}

    static constexpr float kForever = -1;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float speed;
    float riseSeconds;
    Vec2 pos{0, 0};
    float risen = 0;
};

/// Destroys its object a while after it starts, or at once when asked.
class DestroyWithDelay : public Component {
public:
    enum class Clock { Game, Real };

    /// With `Clock::Real` the wait goes on while the game is halted.
    explicit DestroyWithDelay(float delay = 0.5f, Clock clock = Clock::Game) : delay(delay), clock(clock) {}

    void Disable();

private:
    void Start() override;

    float delay;
    Clock clock;
};

struct SpriteAnimationTimes {
    /// Before the first frame, once.
    float startGap = 2;
    float gap = 1;
    /// Added to the last frame.
    float repeatDelay = 0;
};

/// Loops through pictures on its object's SpriteRenderer or Image.
class SpriteAnimation : public Component {
public:
    explicit SpriteAnimation(std::vector<Sprite> sequence = {}, const SpriteAnimationTimes& times = {})
        : sequence(std::move(sequence)), times(times) {}

    /// May be replaced while it plays.
    std::vector<Sprite> sequence;

private:
    void OnEnable() override { Animate(); }
    Routine Animate();

    SpriteAnimationTimes times;
};

}  // namespace vantorel
