/*
 * Starts an effect's particles, optionally moves its object, and finishes by way of CompleteAfter.
 * A timed straight move ends in Stop, a curved flight reports its arrival and then stops, and a
 * one-time effect in place just waits out its Duration. Stopping leaves the living particles to
 * fade before completion is announced.
 */
#include "core/vfx/vfx_component.h"

#include "engine/base/fault.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effects.h"
#include "engine/render/particle_emitter.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"

namespace vantorel {

VFXComponent::VFXComponent(ParticleEmitter& particle) : particle(particle) {}

bool VFXComponent::IsParticlesLooped() const {
    return particle->Effect().IsLooping();
}

float VFXComponent::LifeTime() const {
    return particle->Effect().LifeTime();
}

float VFXComponent::Duration() const {
    // A one-time effect that emits for 2 s with particles living 0.5 s takes 2.5 s; a looping one
    // counts only the 0.5 s after its stop.
    return LifeTime() + (IsParticlesLooped() ? 0 : particle->Effect().Duration());
}

void VFXComponent::Play(bool destroyOnStop, Vec2 endPoint, float time, Callback callback) {
    StartParticles();
    if (time > 0) {
        TweenWorldPosition(GetObject(), endPoint, time).EndWith(this).OnComplete([this, destroyOnStop, callback] {
            Stop(destroyOnStop, callback);
        });
    } else if (!IsParticlesLooped()) {
        // A looping effect without a time gets no completion here; its callback is dropped, and
        // Stop takes one of its own.
        CompleteAfter(Duration(), destroyOnStop, std::move(callback));
    }
}

void VFXComponent::Play(Vec2 startPosition, Vec2 middlePosition, Vec2 endPosition, float time, Callback callback) {
    GetObject().SetWorldPosition(startPosition);
    StartParticles();
    TweenPath(GetObject(), {middlePosition, endPosition}, PathType::CatmullRom, time, Ease::InSine)
        .EndWith(this)
        .OnComplete([this, callback] {
            // The callback belongs to the arrival, so it isn't handed to Stop, which would call it
            // again after the fade.
            OnPathEnd.Publish();
            if (callback) Guarded(callback);
            Stop(true);
        });
}

void VFXComponent::Play(Vec2 startPosition, Vec2 endPosition, float time, Callback callback) {
    Play(startPosition, CalcutaleMiddlePoint(startPosition, endPosition), endPosition, time, std::move(callback));
}

void VFXComponent::Stop(bool destroyAfterPlay, Callback callback) {
    particle->Stop();
    CompleteAfter(LifeTime(), destroyAfterPlay, std::move(callback));
}

void VFXComponent::LateUpdate() {
    // The length of the parent's y axis in the world is its scale. With a UI scale of 2 under a
    // parent of scale 4, the object gets 0.5. A parent shrunk to 0 is skipped, as it would mean
    // dividing by zero.
    const float parentScale = glm::length(GetObject().Parent()->LocalToWorld().y);
    if (parentScale > 0) GetObject().SetScale(Camera::Main().UiScale() / parentScale);
}

void VFXComponent::StartParticles() {
    GetObject().SetActive(true);
    particle->Play();
}

void VFXComponent::CompleteAfter(float delay, bool destroy, Callback callback) {
    After(this, delay, [this, destroy, callback = std::move(callback)] {
        // Destruction comes last, so that the callback and the subscribers still find the object.
        if (callback) Guarded(callback);
        OnComplete.Publish();
        if (destroy) GetObject().Destroy();
    });
}

}  // namespace vantorel
