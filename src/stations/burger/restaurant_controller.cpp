/*
 * Hands over to the audio controller when the component starts.
 */
#include "stations/burger/restaurant_controller.h"

#include "core/sound/audio_controller.h"

namespace vantorel {

void RestaurantController::Start() {
    AudioController::StartotherSound();
}

}  // namespace vantorel
