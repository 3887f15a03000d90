/*
 * Matches an object's sprite, particles and burning sound to its cooking state.
 */
#include "stations/common/food_look.h"

#include "core/sound/sound_manager.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace vantorel {

// `Show` uses these effects without a check, so it may be called only after this has run.
void FoodLook::Awake() {
    steam = AddEffect(GetObject(), "Steam");
    blackSmoke = AddEffect(GetObject(), "Smoke");
    sparkle = AddEffect(GetObject(), "Sparkle");
}

void FoodLook::Show(CookedState state) {
    SpriteRenderer& picture = GetObject().Require<SpriteRenderer>();
    // Both fumes stop before the state is looked at, so the steam of raw food does not go on
    // beside the smoke of burnt food.
    steam->Stop();
    blackSmoke->Stop();
    if (state == CookedState::raw) {
        picture.SetSprite(stem + "_raw");
        steam->Play();
    } else if (state == CookedState::cooked) {
        picture.SetSprite(stem + "_cooked");
        sparkle->Play();
        (smokesWhenCooked ? blackSmoke : steam)->Play();
    } else if (state == CookedState::overCooked) {
        picture.SetSprite(stem + "_burnt");
        SoundManager::PlaySFXSound("FoodBurnt");
        blackSmoke->Play();
    }
}

}  // namespace vantorel
