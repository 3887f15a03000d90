/*
 * Moves a piece every frame by setting its rotation, scale or position from sine waves of the
 * clock. Awake records the resting position and scale, and Update works from those rather than
 * from the last frame, so no drift builds up.
 */
#include "lobby/rooms/objects/idle_motion.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/time.h"
#include "engine/scene/object.h"

namespace vantorel {

void IdleMotion::Awake() {
    restPosition = GetObject().Position();
    restScale = GetObject().Scale();
}

void IdleMotion::Update() {
    Object& piece = GetObject();
    // The position gives each piece its own phase.
    const double time = Time::Now() + std::abs(restPosition.x * 0.73 + restPosition.y * 1.31);
    // Swings between -1 and 1, once in each `period`: at a quarter of the period the sine is 1, at
    // three quarters -1.
    const auto wave = [time](double period) {
        return static_cast<float>(std::sin(2 * std::numbers::pi * time / period));
    };

    switch (motion) {
        case Motion::sway:
            piece.SetRotation(1.3f * wave(3.7));
            break;
        case Motion::glow:
            piece.SetScale(restScale * (1 + 0.07f * wave(2.9)));
            break;
        case Motion::flicker:
            // The two height waves add up to at most 0.09 + 0.05, which keeps the height within
            // 0.86 and 1.14 of its rest.
            piece.SetScale(restScale * Vec2(1 + 0.06f * wave(0.53), 1 + 0.09f * wave(0.37) + 0.05f * wave(0.9)));
            break;
        case Motion::drift:
            piece.SetPosition(restPosition + Vec2(0.1f * wave(3.1), 0.15f * wave(1.7)));
            piece.SetRotation(9 * wave(1.3));
            break;
        case Motion::billow:
            piece.SetScale(restScale * Vec2(1 + 0.16f * wave(0.46), 1 - 0.16f * wave(0.38)));
            piece.SetRotation(12 * wave(0.7));
            break;
    }
}

}  // namespace vantorel
