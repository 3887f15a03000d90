/*
 * Plays the voices it is told of each frame through SDL's mixer, whose library is loaded at run
 * time. OpenSoundDevice loads the library, opens the audio and wraps both in a MixerOutput, or
 * logs a warning and returns null. Each Update brings the busy channels in line with the list,
 * then starts the new effects, then sees to the music. A voice is new if its handle is above the
 * highest seen so far, so handles must rise and the newest voice must stand last in the list.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/runtime/session_bus.h"

namespace engine {
namespace {

// Samples made in memory are played without conversion, so they must have this rate.
constexpr int kSampleRate = 44100;
// In frames: 1024 / 44100 is about 23 ms of sound at a time.
constexpr int kBufferSamples = 1024;
// The most effects that can sound at once; music does not take a channel.
constexpr int kChannels = 32;

/// The mixer's library brings a decoder for every kind of sound with it, dozens of libraries that would each be
/// loaded before the program's first line. So it is loaded only where a device plays, and called through this.
struct Mixer {
    // Only the types come from the header. Naming a function inside decltype does not link to it.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Paused) Paused = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_PausedMusic) PausedMusic = nullptr;
};

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    // The cast trusts the member's type, so each name must be paired with the member of the same
    // function.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

/// Sets SDL's error where the library or one of its functions is missing.
std::optional<Mixer> LoadMixer() {
    // Never unloaded: its decoders may have started threads of their own.
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        // OpenSoundDevice reports every failure through SDL_GetError, so the loader's message is
        // passed on there.
        SDL_SetError("%s", dlerror());
        return std::nullopt;
    }
    Mixer mixer;
    const bool complete =
        Find(library, "Mix_OpenAudio", mixer.OpenAudio) && Find(library, "Mix_CloseAudio", mixer.CloseAudio) &&
        Find(library, "Mix_Quit", mixer.Quit) && Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
        Find(library, "Mix_Volume", mixer.Volume) && Find(library, "Mix_PlayChannel", mixer.PlayChannel) &&
        Find(library, "Mix_HaltChannel", mixer.HaltChannel) && Find(library, "Mix_Pause", mixer.Pause) &&
        Find(library, "Mix_Resume", mixer.Resume) && Find(library, "Mix_Paused", mixer.Paused) &&
        Find(library, "Mix_QuickLoad_RAW", mixer.QuickLoad_RAW) && Find(library, "Mix_LoadWAV", mixer.LoadWAV) &&
        Find(library, "Mix_FreeChunk", mixer.FreeChunk) && Find(library, "Mix_LoadMUS", mixer.LoadMUS) &&
        Find(library, "Mix_FreeMusic", mixer.FreeMusic) && Find(library, "Mix_PlayMusic", mixer.PlayMusic) &&
        Find(library, "Mix_VolumeMusic", mixer.VolumeMusic) && Find(library, "Mix_PauseMusic", mixer.PauseMusic) &&
        Find(library, "Mix_ResumeMusic", mixer.ResumeMusic) && Find(library, "Mix_PausedMusic", mixer.PausedMusic);
    if (!complete) {
        SDL_SetError("the sound mixer's library lacks a function");
        return std::nullopt;
    }
    return mixer;
}

// Maps a gain of 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int MixerVolume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

/// Effects are decoded once and kept; music is streamed, one track at a time.
class MixerOutput : public AudioOutput {
public:
    explicit MixerOutput(const Mixer& mixer) : mix(mixer) { mix.AllocateChannels(kChannels); }

    ~MixerOutput() override {
        // Everything is halted before its data is freed, and the data is freed before the audio
        // closes. Chunks that failed to load are null, which Mix_FreeChunk ignores, and samples
        // made in memory are left alone, as their chunks do not own them.
        mix.HaltChannel(-1);
        mix.FreeMusic(music);
        for (const auto& [path, chunk] : chunks) mix.FreeChunk(chunk);
        mix.CloseAudio();
        mix.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Update(std::span<const Voice> voices) override {
        // Goes first, so that channels whose voices have ended are free for the effects that start
        // in this frame.
        for (int channel = 0; channel < kChannels; ++channel) UpdateChannel(channel, voices);
        const Voice* track = nullptr;
        for (std::size_t i = 0; i < voices.size(); ++i) {
            const Voice& voice = voices[i];
            if (voice.group == SoundGroup::Music) {
                // Where a fading track and its successor are both listed, the later one wins.
                track = &voice;
            } else if (IsNew(voice) && !IsEcho(voice, voices.first(i))) {
                StartEffect(voice);
            }
        }
        UpdateMusic(track);
        // Raised only after the loop, since IsNew and IsEcho compare with the frame before. With
        // newest at 5 and voices 6 and 7 of one path, 6 starts and 7 still counts as its echo. The
        // max keeps it from falling when the newest voice has ended.
        if (!voices.empty()) newest = std::max(newest, voices.back().handle);
    }

private:
    bool IsNew(const Voice& voice) const { return voice.handle > newest; }

    /// The same effect started twice in one frame would only be louder.
    bool IsEcho(const Voice& voice, std::span<const Voice> earlier) const {
        const auto same = [&](const Voice& other) { return IsNew(other) && other.path == voice.path; };
        // Loops are exempt: each is stopped by its own handle, and if the second were dropped,
        // stopping the first would silence both.
        return !voice.loop && std::ranges::any_of(earlier, same);
    }

    void UpdateChannel(int channel, std::span<const Voice> voices) {
        // A channel counts as taken until its voice leaves the list, even if the mixer has already
        // played it to the end.
        if (channels[channel] == SoundHandle::None) return;
        const auto voice = std::ranges::find(voices, channels[channel], &Voice::handle);
        if (voice == voices.end()) {
            mix.HaltChannel(channel);
            channels[channel] = SoundHandle::None;
            return;
        }
        mix.Volume(channel, MixerVolume(voice->gain));
        // Compared with the mixer's own state, so that it is called only when the pause changes.
        if (voice->paused != (mix.Paused(channel) != 0)) (voice->paused ? mix.Pause : mix.Resume)(channel);
    }

    void StartEffect(const Voice& voice) {
        const auto free = std::ranges::find(channels, SoundHandle::None);
        Mix_Chunk* chunk = ChunkOf(voice.path, voice.samples);
        // With all channels taken the effect is dropped for good, since its handle is no longer
        // new in the next frame.
        if (free == channels.end() || !chunk) return;
        const int channel = static_cast<int>(free - channels.begin());
        *free = voice.handle;
        // Set before playing, because a channel keeps the volume of its last sound.
        mix.Volume(channel, MixerVolume(voice.gain));
        mix.PlayChannel(channel, chunk, voice.loop ? -1 : 0);
        if (voice.paused) mix.Pause(channel);
    }

    Mix_Chunk* ChunkOf(std::string_view path, std::span<const std::int16_t> samples) {
        // A failed load leaves a null entry, so it is logged once and not tried again.
        const auto [entry, isNew] = chunks.try_emplace(std::string(path));
        if (isNew && !samples.empty()) {
            // The samples are the device's own format and stay with Audio, so the mixer takes them as they are.
            entry->second = mix.QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                                              static_cast<Uint32>(samples.size_bytes()));
        } else if (isNew) {
            // The map's own key is used because a string_view need not end in a null character.
            entry->second = mix.LoadWAV(entry->first.c_str());
        }
        if (isNew && !entry->second) LogError("Cannot load {}: {}", path, Mix_GetError());
        return entry->second;
    }

    void UpdateMusic(const Voice* track) {
        if (track) mix.VolumeMusic(MixerVolume(track->gain));
        const SoundHandle wanted = track ? track->handle : SoundHandle::None;
        // Compares handles, not paths, so a track that is started anew begins from its start. The
        // handle is stored even if loading then fails, which keeps a broken track from being tried
        // again every frame.
        if (std::exchange(musicHandle, wanted) != wanted) {
            mix.FreeMusic(music);
            music = track ? mix.LoadMUS(std::string(track->path).c_str()) : nullptr;
            // Here the count is of plays, so 1 means once, while PlayChannel counts repeats, so 0
            // means once.
            if (music) mix.PlayMusic(music, track->loop ? -1 : 1);
            if (track && !music) LogError("Cannot load {}: {}", track->path, Mix_GetError());
        }
        if (track && track->paused != (mix.PausedMusic() != 0)) (track->paused ? mix.PauseMusic : mix.ResumeMusic)();
    }

    const Mixer mix;
    std::map<std::string, Mix_Chunk*> chunks;
    // The voice that each channel plays, or None where it is free.
    std::array<SoundHandle, kChannels> channels{};
    SoundHandle newest = SoundHandle::None;
    Mix_Music* music = nullptr;
    SoundHandle musicHandle = SoundHandle::None;
};

bool OpenMixer(const Mixer& mix) {
    // Where there is no sound card, the system's libraries say so in a screenful of their own.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // Redirects the descriptor itself, for the whole process, so that it also catches what
    // libraries write without going through this program's streams.
    dup2(nowhere, STDERR_FILENO);
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        mix.OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    // Put back before returning, or the warning about a missing device could be lost as well.
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return opened;
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
    GiveUpOnStuckSessionBus();
    if (const std::optional<Mixer> mixer = LoadMixer(); mixer && OpenMixer(*mixer)) {
        return std::make_unique<MixerOutput>(*mixer);
    }
    LogWarning("No sound device, so the game is silent: {}", SDL_GetError());
    // The audio may have started even though the mixer did not open it. This comes after the
    // warning, since another SDL call could replace the error.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
