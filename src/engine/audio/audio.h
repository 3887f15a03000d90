#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/base/owner.h"

namespace engine {

/// Plays the built sounds, reached by `Global<Audio>()`. An effect is named after its file in assets/sounds/, a track
/// after its file in assets/music/; an unknown name is a fault. What plays, and for how long, follows unscaled frame
/// time, so it is the same with a sound device and without one.
class Audio : public Owner {
public:
    Audio();
    /// Makes the sounds audible. Without an output everything plays in silence.
    void SetOutput(std::unique_ptr<AudioOutput> device);

    SoundHandle Play(std::string_view effect, bool loop = false, SoundGroup group = SoundGroup::Effects);
    /// Plays a sound made in memory, such as a clip's track, as an effect named `name`: 16-bit samples at 44100 Hz,
    /// left and right interleaved. The samples are kept for the rest of the run.
    SoundHandle PlaySamples(std::string_view name, std::shared_ptr<const std::vector<std::int16_t>> samples);
    /// Loops `track`. The old one fades out in the first half of the time and the new one in during the rest.
    /// The track that already plays just goes on.
    void PlayMusic(std::string_view track, float fadeSeconds = 0);
    void Stop(SoundHandle handle, float fadeSeconds = 0);
    void StopAll(SoundGroup group, float fadeSeconds = 0);

    /// A muted group plays on unheard; a paused one waits.
    void SetMuted(SoundGroup group, bool muted) { groups[Index(group)].muted = muted; }
    void SetPaused(SoundGroup group, bool paused) { groups[Index(group)].paused = paused; }
    /// A group's own volume, from 0 to 1, on top of muting: what a clip sets while it plays over the music.
    void SetGroupVolume(SoundGroup group, float volume) { groups[Index(group)].volume = volume; }
    float GroupVolume(SoundGroup group) const { return groups[Index(group)].volume; }
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume; }

    /// False from the moment it is stopped, even while it still fades.
    bool IsPlaying(SoundHandle handle) const;
    bool IsPlaying(std::string_view name) const;
    /// How loud the sound is now, from 0 to 1, after fades, muting and the master volume.
    float Loudness(std::string_view name) const;
    /// How often the sound has been started.
    int PlayCount(std::string_view name) const;

private:
    struct Clip {
        std::string name;
        std::string path;
        float seconds;
        int playCount = 0;
        /// For a sound made in memory.
        std::shared_ptr<const std::vector<std::int16_t>> samples;
    };
    struct Voice {
        SoundHandle handle;
        const Clip* clip;
        SoundGroup group;
        bool loop;
        float elapsed = 0;  ///< Negative while it waits for its turn.
        float fade = 1;
        float fadePerSecond = 0;
        bool IsStopped() const { return fadePerSecond < 0; }
    };
    struct Group {
        bool muted = false;
        bool paused = false;
        float volume = 1;
    };

    static std::size_t Index(SoundGroup group) { return static_cast<std::size_t>(group); }
    Voice* StartVoice(std::string_view name, SoundGroup group, bool loop);
    static void FadeOut(Voice& voice, float seconds);
    float GainOf(const Voice& voice) const;
    void Advance();
    void UpdateOutput();

    std::map<std::string, Clip> clips;  ///< By asset name.
    std::vector<Voice> voices;          ///< Oldest first.
    std::array<Group, 3> groups;
    float masterVolume = 1;
    int lastHandle = 0;
    std::unique_ptr<AudioOutput> output;
    std::vector<AudioOutput::Voice> heard;  ///< Kept so that a steady frame allocates nothing.
};

}  // namespace engine
