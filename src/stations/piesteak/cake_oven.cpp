/*
 * Keeps the oven's door, lamps and chimney in step with its batch. Each state change passes
 * through Become, which derives all the parts from one question: is a batch still inside? The two
 * queries read the parts themselves, not the state.
 */
#include "stations/piesteak/cake_oven.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/object.h"

namespace vantorel {
namespace {

void Show(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void Emit(const Ref<ParticleEmitter>& effect, bool emits) {
    if (!effect) return;
    if (!emits) {
        effect->Stop();
    } else if (!effect->IsEmitting()) {
        effect->Play();
    }
}

}  // namespace

void CakeOven::Become(CookedState state) {
    // The base takes the state first, so IsLoaded below is asked afterwards.
    BatchOven::Become(state);
    // A batch on its way to the dustbin has left the oven already.
    const bool holdsBatch = IsLoaded() && state != CookedState::trashed;
    Show(look.doorShut, holdsBatch);
    Show(look.doorOpen, !holdsBatch);
    for (const Ref<Object>& lamp : look.lamps) Show(lamp, holdsBatch);
    // Heat and smoke exclude each other: overCooked swaps one for the other, and trashed stops
    // both.
    Emit(look.heat, holdsBatch && state != CookedState::overCooked);
    Emit(look.smoke, holdsBatch && state == CookedState::overCooked);
}

bool CakeOven::IsDoorShut() const {
    return look.doorShut && look.doorShut->IsActiveSelf();
}

bool CakeOven::IsSmoking() const {
    return (look.heat && look.heat->IsEmitting()) || (look.smoke && look.smoke->IsEmitting());
}

}  // namespace vantorel
