/*
 * Sets the picture once, as the component starts, to the sprite for the configured minutes, so the
 * three sprites must come in the order 15, 30, 60.
 */
#include "screens/infinite_lives_time_sprite.h"

#include "core/services/remote_configuration.h"
#include "engine/render/image.h"
#include "engine/runtime/global.h"

namespace vantorel {

void InfiniteLivesTimeSprite::Start() {
    switch (Global<RemoteConfiguration>().InfinieLivesTimeInMinutes()) {
        case 15:
            return image->SetSprite(sprites[0]);
        case 30:
            return image->SetSprite(sprites[1]);
        case 60:
            return image->SetSprite(sprites[2]);
        default:
            return;
    }
}

}  // namespace vantorel
