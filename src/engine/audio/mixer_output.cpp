#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/runtime/session_bus.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

int MixerVolume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

/// Effects are decoded once and kept; music is streamed, one track at a time.
class MixerOutput : public AudioOutput {
public:
    MixerOutput() { Mix_AllocateChannels(kChannels); }

    ~MixerOutput() override {
        Mix_HaltChannel(-1);
        Mix_FreeMusic(music);
        for (const auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Update(std::span<const Voice> voices) override {
        for (int channel = 0; channel < kChannels; ++channel) UpdateChannel(channel, voices);
        const Voice* track = nullptr;
        for (std::size_t i = 0; i < voices.size(); ++i) {
            const Voice& voice = voices[i];
            if (voice.group == SoundGroup::Music) {
                track = &voice;
            } else if (IsNew(voice) && !IsEcho(voice, voices.first(i))) {
                StartEffect(voice);
            }
        }
        UpdateMusic(track);
        if (!voices.empty()) newest = std::max(newest, voices.back().handle);
    }

private:
    bool IsNew(const Voice& voice) const { return voice.handle > newest; }

    /// The same effect started twice in one frame would only be louder.
    bool IsEcho(const Voice& voice, std::span<const Voice> earlier) const {
        const auto same = [&](const Voice& other) { return IsNew(other) && other.path == voice.path; };
        return !voice.loop && std::ranges::any_of(earlier, same);
    }

    void UpdateChannel(int channel, std::span<const Voice> voices) {
        if (channels[channel] == SoundHandle::None) return;
        const auto voice = std::ranges::find(voices, channels[channel], &Voice::handle);
        if (voice == voices.end()) {
            Mix_HaltChannel(channel);
            channels[channel] = SoundHandle::None;
            return;
        }
        Mix_Volume(channel, MixerVolume(voice->gain));
        if (voice->paused != (Mix_Paused(channel) != 0)) (voice->paused ? Mix_Pause : Mix_Resume)(channel);
    }

    void StartEffect(const Voice& voice) {
        const auto free = std::ranges::find(channels, SoundHandle::None);
        Mix_Chunk* chunk = ChunkOf(voice.path, voice.samples);
        if (free == channels.end() || !chunk) return;
        const int channel = static_cast<int>(free - channels.begin());
        *free = voice.handle;
        Mix_Volume(channel, MixerVolume(voice.gain));
        Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0);
        if (voice.paused) Mix_Pause(channel);
    }

    Mix_Chunk* ChunkOf(std::string_view path, std::span<const std::int16_t> samples) {
        const auto [entry, isNew] = chunks.try_emplace(std::string(path));
        if (isNew && !samples.empty()) {
            // The samples are the device's own format and stay with Audio, so the mixer takes them as they are.
            entry->second = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                                              static_cast<Uint32>(samples.size_bytes()));
        } else if (isNew) {
            entry->second = Mix_LoadWAV(entry->first.c_str());
        }
        if (isNew && !entry->second) LogError("Cannot load {}: {}", path, Mix_GetError());
        return entry->second;
    }

    void UpdateMusic(const Voice* track) {
        if (track) Mix_VolumeMusic(MixerVolume(track->gain));
        const SoundHandle wanted = track ? track->handle : SoundHandle::None;
        if (std::exchange(musicHandle, wanted) != wanted) {
            Mix_FreeMusic(music);
            music = track ? Mix_LoadMUS(std::string(track->path).c_str()) : nullptr;
            if (music) Mix_PlayMusic(music, track->loop ? -1 : 1);
            if (track && !music) LogError("Cannot load {}: {}", track->path, Mix_GetError());
        }
        if (track && track->paused != (Mix_PausedMusic() != 0)) (track->paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    }

    std::map<std::string, Mix_Chunk*> chunks;
    std::array<SoundHandle, kChannels> channels{};
    SoundHandle newest = SoundHandle::None;
    Mix_Music* music = nullptr;
    SoundHandle musicHandle = SoundHandle::None;
};

bool OpenMixer() {
    // Where there is no sound card, the system's libraries say so in a screenful of their own.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return opened;
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
    GiveUpOnStuckSessionBus();
    if (OpenMixer()) return std::make_unique<MixerOutput>();
    LogWarning("No sound device, so the game is silent: {}", SDL_GetError());
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
