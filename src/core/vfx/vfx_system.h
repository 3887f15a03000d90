#pragma once

#include <string_view>

#include "core/hub/mono_singleton.h"
#include "core/vfx/vfx_component.h"

namespace vantorel {

/// Spawns the effects of assets/effects by name. An unknown name throws std::invalid_argument and spawns nothing.
class VFXSystem : public MonoSingleton<VFXSystem> {
public:
    using VFX = Ref<VFXComponent>;

    /// Makes the effect in the middle of `parent`, or without one in the active scene, in front of its popups.
    /// It does not play yet.
    VFX GetEffect(std::string_view effect, Object* parent = nullptr);
    void PlayOneShot(std::string_view effect, Object& parent, VFXComponent::Callback callback = {});
    /// In front of the popups, at a point of the world.
    void PlayAt(std::string_view effect, Vec2 position, VFXComponent::Callback callback = {});
    void PlayCurved(std::string_view effect, Vec2 startPosition, Vec2 endPosition, float time,
                    VFXComponent::Callback callback = {});
};

}  // namespace vantorel
