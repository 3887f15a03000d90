#pragma once

// Components that change or hide their own object as time passes.

#include <vector>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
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
