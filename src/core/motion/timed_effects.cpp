/*
 * Time-driven effects: timers that hide or destroy their object, a steady rise, and a looping
 * picture sequence. The timers and the sequence wait through engine tasks, while DigitAnimation
 * moves a little in each Update.
 */
#include "core/motion/timed_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_graphic.h"
#include "engine/runtime/time.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"

namespace vantorel {

void ObjectShowTime::OnEnable() {
    After(WhileEnabled(), timeToHide, [this] { GetObject().SetActive(false); });
}

// Hidden with its parent, it must not come back with it.
void ObjectShowTime::OnDisable() {
    GetObject().SetActive(false);
}

void DigitAnimation::Awake() {
    pos = GetObject().Position();
}

void DigitAnimation::OnEnable() {
    GetObject().SetPosition(pos);
    risen = 0;
}

// Hidden with its parent, it must not come back with it.
void DigitAnimation::OnDisable() {
    GetObject().SetActive(false);
}

void DigitAnimation::Update() {
    float seconds = Time::Delta();
    // The last step is cut to the time left: with riseSeconds 1, risen 0.95 and a frame of 0.1,
    // only 0.05 counts, and later frames add 0. The total rise is thus the same at any frame rate.
    if (riseSeconds != kForever) seconds = std::clamp(riseSeconds - risen, 0.f, seconds);
    risen += seconds;
    Object& object = GetObject();
    const float turn = Radians(object.Rotation());
    // The object's own y axis in its parent's space: (0, 1) unrotated, (-1, 0) after a quarter
    // turn.
    const Vec2 up{-std::sin(turn), std::cos(turn)};
    object.SetPosition(object.Position() + up * speed * seconds);
}

void DestroyWithDelay::Start() {
    const auto destroy = [this] { Disable(); };
    if (clock == Clock::Real) {
        AfterRealSeconds(this, delay, destroy);
    } else {
        After(this, delay, destroy);
    }
}

void DestroyWithDelay::Disable() {
    GetObject().Destroy();
}

Routine SpriteAnimation::Animate() {
    const Ref<SpriteGraphic> picture = GetObject().Require<SpriteGraphic>();
    picture->SetEnabled(true);
    co_await Seconds(times.startGap);
    while (true) {
        // The size is read again for each frame, so a shorter replacement simply ends the pass.
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            picture->SetSprite(sequence[i]);
            co_await Seconds(times.gap);
        }
        co_await Seconds(times.repeatDelay);
    }
}

}  // namespace vantorel
