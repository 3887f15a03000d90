/*
 * Holds the small answers that stations share: a shake, the refusal sound and particle effects.
 */
#include "stations/common/feedback.h"

#include "core/layers.h"
#include "core/sound/sound_manager.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace vantorel {

void Shake::Play(Object& object) const {
    // Returns before `CompleteTweens`, so a shake of no strength leaves the tweens already running
    // on the object alone.
    if (strength <= 0) return;
    CompleteTweens(object);
    ShakeScale(object, seconds, strength);
}

void PlayRefusal() {
    SoundManager::PlaySFXSound("Denied");
}

ParticleEmitter& AddEffect(Object& parent, std::string_view effect, Vec2 position) {
    Object& object = parent.AddChild(std::string(effect), position);
    object.SetSorting(layer::kDefault, kitchen_order::kEffects);
    return object.Add<ParticleEmitter>(effect);
}

}  // namespace vantorel
