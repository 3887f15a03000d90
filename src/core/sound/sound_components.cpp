#include "core/sound/sound_components.h"

#include "engine/tasks/waits.h"

namespace vantorel {

void PlayObjectSFX::Play() {
    SoundManager::PlaySFXCustomSound(this, clip, loop);
}

void PlayObjectSFX::Stop() {
    SoundManager::StopSFXCustomSound(this);
}

void PlayObjectSFX::OnEnable() {
    if (playOnAwake) Play();
}

void PlayObjectSFX::OnDisable() {
    if (needStopOnDisable) Stop();
}

void PlayObjectSFX::OnDestroy() {
    if (loop) Stop();  // Nobody else could ever stop it.
}

Routine StartSound::Play() {
    co_await Seconds(startDelay);
    Silence();  // A step played again starts its loop afresh.
    sounding = true;
    SoundManager::PlaySFXCustomSound(this, sound, true);
    co_await Seconds(duration);
    Silence();
}

void StartSound::Silence() {
    if (std::exchange(sounding, false)) SoundManager::StopSFXCustomSound(this);
}

}  // namespace vantorel
