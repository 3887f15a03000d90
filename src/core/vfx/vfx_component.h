#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleEmitter;
}

namespace vantorel {

/// Plays, moves and ends the particles of its object, which look the same size under any parent and any camera.
/// Positions are in the world. Every callback is optional, and is dropped if the effect is destroyed first.
class VFXComponent : public Component {
public:
    using Callback = std::function<void()>;

    explicit VFXComponent(ParticleEmitter& particle);

    ParticleEmitter& Particles() const { return *particle; }
    bool IsParticlesLooped() const;
    float LifeTime() const;
    /// From Play until the last particle has died; for a looping effect, from Stop.
    float Duration() const;

    /// Plays once in place, and then destroys the object.
    void Play(Callback callback = {}) { Play(true, {0, 0}, 0, std::move(callback)); }
    /// With a `time`, moves straight to `endPoint` and stops there. Without, a looping effect plays until Stop.
    void Play(bool destroyOnStop, Vec2 endPoint, float time, Callback callback = {});
    /// Flies along a curve, calls back on arrival, and destroys the object once its trail has faded.
    void Play(Vec2 startPosition, Vec2 middlePosition, Vec2 endPosition, float time, Callback callback = {});
    void Play(Vec2 startPosition, Vec2 endPosition, float time, Callback callback = {});
    /// Emits no more, and calls back when the last particle has died.
    void Stop(bool destroyAfterPlay, Callback callback = {});

    /// A flight through this point first runs level and then bends to its target.
    static Vec2 CalcutaleMiddlePoint(Vec2 start, Vec2 end) { return {(start.x + end.x) / 2, start.y}; }

    Signal<> OnPathEnd;
    Signal<> OnComplete;

private:
    void LateUpdate() override;
    void StartParticles();
    void CompleteAfter(float delay, bool destroy, Callback callback);

    Ref<ParticleEmitter> particle;
};

}  // namespace vantorel
