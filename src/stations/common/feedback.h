#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/base/geometry.h"

namespace engine {
class Object;
class ParticleEmitter;
}  // namespace engine

namespace vantorel {

/// Sorting orders within the kitchen's layer. What comes from one atlas shares an order, so that it is drawn at once.
namespace kitchen_order {
inline constexpr int kMarks = 1;
inline constexpr int kThrown = 2;
inline constexpr int kEffects = 3;
inline constexpr int kTimers = 4;
}  // namespace kitchen_order

/// A fading wobble of an object's scale. A strength of 0 is none.
struct Shake {
    float seconds = 0.8f;
    float strength = 0;

    /// First finishes the object's tweens, so that wobbles never add up.
    void Play(Object& object) const;
};

inline constexpr Shake kTapShake{1, 0.15f};
inline constexpr Shake kSoftShake{0.8f, 0.2f};
inline constexpr Shake kFirmShake{0.8f, 0.4f};

/// The sound that answers a tap which can do nothing.
void PlayRefusal();

/// Adds a child that shows a particle effect in front of the stations. It waits for `Play`.
ParticleEmitter& AddEffect(Object& parent, std::string_view effect, Vec2 position = {0, 0});

}  // namespace vantorel
