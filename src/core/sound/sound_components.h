#pragma once

#include <string>

#include "core/sound/sound_manager.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace vantorel {

/// An object's own sound, such as a pan's sizzle: `pan.Add<PlayObjectSFX>(AllAudioType::FryingPan, true).Play()`.
class PlayObjectSFX : public Component {
public:
    explicit PlayObjectSFX(std::string clip, bool loop = false) : clip(std::move(clip)), loop(loop) {}
    explicit PlayObjectSFX(AllAudioType sound, bool loop = false) : PlayObjectSFX(EnumName(sound), loop) {}

    void Play();
    void Stop();

    std::string clip;
    bool loop;
    bool playOnAwake = false;  ///< Plays whenever the component is switched on.
    bool needStopOnDisable = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// Loops a sound for a while, after a delay: the noise of a renovation step. It stops only its own loop, when its time
/// is up or when it is switched off or destroyed, whatever else loops meanwhile.
class StartSound : public Component {
public:
    StartSound(AllAudioType sound, float startDelay, float duration)
        : sound(sound), startDelay(startDelay), duration(duration) {}
    Routine Play();

private:
    void OnDisable() override { Silence(); }
    void OnDestroy() override { Silence(); }
    void Silence();

    AllAudioType sound;
    float startDelay;
    float duration;
    bool sounding = false;
};

}  // namespace vantorel
