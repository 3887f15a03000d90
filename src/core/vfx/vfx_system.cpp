/*
 * Assembles an effect's object from a particle emitter, a VFXComponent and, if the effect defines
 * one, a head picture. The Play functions here all go through GetEffect and differ only in where
 * the object stands and which Play they call. They keep no reference to the effect, which destroys
 * itself once it has played out.
 */
#include "core/vfx/vfx_system.h"

#include "core/layers.h"
#include "engine/render/particle_effects.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"

namespace vantorel {
namespace {

/// The picture that leads a flight vanishes on arrival, while its trail fades out.
void AddHead(VFXComponent& vfx, Sprite sprite) {
    auto& head = vfx.GetObject().Add<SpriteRenderer>(sprite);
    // VFXComponent publishes OnPathEnd only for curved flights, so in other plays the head stays
    // visible until the object goes.
    vfx.OnPathEnd.Subscribe(&head, [&head] { head.SetAlpha(0); });
}

}  // namespace

VFXSystem::VFX VFXSystem::GetEffect(std::string_view effect, Object* parent) {
    // Looked up before the child is added, so that an unknown name leaves no empty object behind.
    const Sprite head = Global<ParticleEffects>().Get(effect).head;
    Object& object = (parent ? *parent : Scenes().Active().Root()).AddChild(std::string(effect));
    if (!parent) object.SetSorting(layer::kEffects);
    auto& vfx = object.Add<VFXComponent>(object.Add<ParticleEmitter>(effect));
    if (head) AddHead(vfx, head);
    return vfx;
}

void VFXSystem::PlayOneShot(std::string_view effect, Object& parent, VFXComponent::Callback callback) {
    GetEffect(effect, &parent)->Play(std::move(callback));
}

void VFXSystem::PlayAt(std::string_view effect, Vec2 position, VFXComponent::Callback callback) {
    const VFX vfx = GetEffect(effect);
    // Placed before it plays, so that no particle starts out at the root's position.
    vfx->GetObject().SetWorldPosition(position);
    vfx->Play(std::move(callback));
}

void VFXSystem::PlayCurved(std::string_view effect, Vec2 startPosition, Vec2 endPosition, float time,
                           VFXComponent::Callback callback) {
    GetEffect(effect)->Play(startPosition, endPosition, time, std::move(callback));
}

}  // namespace vantorel
