#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

namespace engine {

class AudioOutput;

enum class SoundGroup { Effects, Music };

/// Names one playing of a sound. Harmless to use once that has ended.
enum class SoundHandle { None };

struct PlayOptions {
    SoundGroup group = SoundGroup::Effects;
    bool loop = false;
    float volume = 1;
    float fadeInSeconds = 0;
};

/// Plays the built sounds, reached by `Global<Audio>()`. An effect is named after its file in assets/sounds/, a track
/// after its file in assets/music/; an unknown name is a fault. What plays, and for how long, follows unscaled frame
/// time, so it is the same with a sound device and without one.
class Audio : public Owner {
public:
    Audio();
    ~Audio();
    /// Makes the sounds audible. Without an output everything plays in silence.
    void SetOutput(std::unique_ptr<AudioOutput> device);

    SoundHandle Play(std::string_view name, const PlayOptions& options = {});
    void Stop(SoundHandle handle, float fadeSeconds = 0);
    void StopAll(SoundGroup group, float fadeSeconds = 0);
    /// Loops `name` and fades the other music out. The track that already plays just goes on.
    void PlayMusic(std::string_view name, float fadeSeconds = 0);

    /// A muted group plays on unheard; a paused one waits.
    void SetMuted(SoundGroup group, bool muted);
    void SetPaused(SoundGroup group, bool paused);
    void SetVolume(SoundGroup group, float volume);
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume; }

    bool IsPlaying(SoundHandle handle) const;
    bool IsPlaying(std::string_view name) const;
    /// How loud the sound is now, from 0 to 1, after fades, its group and the master volume.
    float Loudness(std::string_view name) const;
    /// How often the sound has been started.
    int PlayCount(std::string_view name) const;
    bool Exists(std::string_view name, SoundGroup group = SoundGroup::Effects);

private:
    struct Clip {
        std::string path;
        float seconds = 0;
        int playCount = 0;
    };
    struct Voice {
        SoundHandle handle;
        std::string name;
        PlayOptions options;
        float seconds = 0;
        float elapsed = 0;
        float fade = 1;
        float fadePerSecond = 0;  ///< Negative while the voice is on its way out.
    };
    struct Group {
        bool muted = false;
        bool paused = false;
        float volume = 1;
    };

    Clip* FindClip(std::string_view name, SoundGroup group);
    Group& GroupOf(SoundGroup group) { return groups[static_cast<int>(group)]; }
    float GainOf(const Voice& voice) const;
    void Advance(float seconds);
    static void FadeOut(Voice& voice, float seconds);
    /// Drops the voices that have ended and tells the output about the rest.
    void Refresh();

    std::map<std::string, Clip, std::less<>> clips;
    std::vector<Voice> voices;
    std::array<Group, 2> groups;
    float masterVolume = 1;
    int lastHandle = 0;
    std::unique_ptr<AudioOutput> output;
};

}  // namespace engine
