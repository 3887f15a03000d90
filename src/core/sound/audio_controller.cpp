/*
 * Moves the other sounds between two fixed mixer levels; SetMixerFloat caps the upper one at full
 * volume.
 */
#include "core/sound/audio_controller.h"

#include "core/sound/sound_manager.h"

namespace vantorel::AudioController {

void StartotherSound() {
    SoundManager::SetMixerFloat(SoundManager::kOtherSoundsLevel, kOtherSoundsOn);
}

void StopotherSound() {
    SoundManager::SetMixerFloat(SoundManager::kOtherSoundsLevel, kOtherSoundsOff);
}

}  // namespace vantorel::AudioController
