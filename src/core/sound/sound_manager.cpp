/*
 * Passes the game's sound requests on to Audio and keeps what must be remembered between them in
 * one global SoundState. That state holds the player's two switches, the two music tracks, the
 * sounds playing for each owner and the handle of the single loop. Start applies the device's
 * switches and LoadPromPrefs later replaces them with those of the save. Starting an effect checks
 * the effects switch first, while stopping one does not.
 */
#include "core/sound/sound_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "engine/audio/audio.h"
#include "engine/base/fault.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "platform/stored_settings.h"

namespace vantorel::SoundManager {
namespace {

constexpr float kMusicFadeSeconds = 2;
/// Decibels.
constexpr float kMixerFloor = -80;
/// Just long enough that cutting a sound off does not click.
constexpr float kStopFadeSeconds = 0.08f;
// Scenes named here play the lobby track; every other scene plays the game track.
constexpr std::string_view kLobbyMusicScenes[] = {"Landing", "MainMenu", "Lobby", "LobbyLowend", "Shop"};

/// One of the player's two switches. Both stores hold 1 for off; the device's copy is known before the save is read.
struct Switch {
    std::vector<SoundGroup> groups;
    std::string_view saveKey;
    std::string_view deviceKey;
    bool enabled = true;

    // Changes only the running audio and this flag. Muting works on whole groups, so it also
    // covers sounds that are already playing.
    void Apply(bool on) {
        enabled = on;
        for (const SoundGroup group : groups) Global<Audio>().SetMuted(group, !on);
    }
    void ApplyAndMirror(bool on) {
        Apply(on);
        // Writes to the device only when its copy differs: with 1 stored, turning the switch on
        // writes 0, and doing so again writes nothing.
        if (on != IsOnForDevice()) Global<platform::StoredSettings>().SetInt(deviceKey, on ? 0 : 1);
    }
    void Choose(bool on) {
        GPrefs::SetInt(saveKey, on ? 0 : 1);
        ApplyAndMirror(on);
    }
    bool IsOnForDevice() const { return Global<platform::StoredSettings>().GetInt(deviceKey) == 0; }
    bool IsOnInSave() const { return GPrefs::GetInt(saveKey) == 0; }
};

struct SoundState : Owner {
    // One switch governs both groups, so turning effects off also mutes the sounds that owners
    // started.
    Switch effects{{SoundGroup::Effects, SoundGroup::Others}, SaveKeys::GameSounds, "SoundState"};
    Switch music{{SoundGroup::Music}, SaveKeys::GameMusic, "MusicState"};
    std::string lobbyTrack = "lobby";
    std::string gameTrack = "kitchen";
    // The address serves only as a key and is never followed, so an owner may be of any type.
    std::map<const void*, SoundHandle> playingByOwner;
    SoundHandle loop = SoundHandle::None;

    void PlayMusicOf(const Ref<Scene>& scene) const {
        const bool inLobby = std::ranges::count(kLobbyMusicScenes, scene->Name()) > 0;
        Global<Audio>().PlayMusic(inLobby ? lobbyTrack : gameTrack, kMusicFadeSeconds);
    }
};

SoundState& State() {
    return Global<SoundState>();
}

}  // namespace

void Start() {
    SoundState& state = State();
    // Uses Apply alone, because the values come from the device and need no writing back.
    for (Switch* choice : {&state.effects, &state.music}) choice->Apply(choice->IsOnForDevice());
    Scenes().activeSceneChanged.Subscribe(&state, &SoundState::PlayMusicOf);
}

// Where the two stores disagree, the save wins and the device's copy is brought into line for the
// next start.
void LoadPromPrefs() {
    for (Switch* choice : {&State().effects, &State().music}) choice->ApplyAndMirror(choice->IsOnInSave());
}

bool MusicEnabled() {
    return State().music.enabled;
}

bool SfxEnabled() {
    return State().effects.enabled;
}

void SetMusicEnabled(bool enabled) {
    State().music.Choose(enabled);
}

void SetSfxEnabled(bool enabled) {
    State().effects.Choose(enabled);
}

bool GameMuted() {
    return GPrefs::GetInt(SaveKeys::GameAudio) == 1;
}

// Works on the master volume, apart from the two switches, so lifting the mute leaves each of them
// as the player set it.
void SetGameMuted(bool muted) {
    Global<Audio>().SetMasterVolume(muted ? 0 : 1);
    GPrefs::SetInt(SaveKeys::GameAudio, muted ? 1 : 0);
}

void PlaySFXSound(AllAudioType sound) {
    PlaySFXSound(EnumName(sound));
}

void PlaySFXSound(std::string_view clip) {
    if (SfxEnabled()) Global<Audio>().Play(clip);
}

void PlaySFXCustomSound(const void* owner, AllAudioType sound, bool loop) {
    PlaySFXCustomSound(owner, EnumName(sound), loop);
}

void PlaySFXCustomSound(const void* owner, std::string_view clip, bool loop) {
    Audio& audio = Global<Audio>();
    auto& playing = State().playingByOwner;
    // A sound that has ended frees its owner: an address may come back as another object.
    std::erase_if(playing, [&](const auto& entry) { return !audio.IsPlaying(entry.second); });
    // While the owner's sound still plays, a call is ignored even if it names another clip; to
    // change clips, stop the first one before.
    if (SfxEnabled() && !playing.contains(owner)) playing[owner] = audio.Play(clip, loop, SoundGroup::Others);
}

void StopSFXCustomSound(const void* owner) {
    // extract removes the entry and hands it over in one step. For an owner without one it returns
    // an empty handle, so a repeated stop does nothing.
    if (const auto entry = State().playingByOwner.extract(owner))
        Global<Audio>().Stop(entry.mapped(), kStopFadeSeconds);
}

void PlaySoundInLoop(AllAudioType sound) {
    if (!SfxEnabled()) return;
    // Has to precede the assignment below: once the handle is overwritten, StopSound could no
    // longer reach the earlier loop.
    StopSound();
    State().loop = Global<Audio>().Play(EnumName(sound), true);
}

void StopSound() {
    Global<Audio>().Stop(State().loop, kStopFadeSeconds);
}

void StopAllEffects() {
    for (const SoundGroup group : {SoundGroup::Effects, SoundGroup::Others}) {
        Global<Audio>().StopAll(group, kStopFadeSeconds);
    }
}

// Turns decibels into a volume factor: -80 gives 0, -20 gives 0.1, 0 gives 1, and 20 would give 10
// but is capped at 1. An unknown parameter is reported and changes no volume.
void SetMixerFloat(std::string_view parameter, float decibels) {
    if (parameter != kOtherSoundsLevel) {
        ReportFault(fmt::format("unknown mixer parameter \"{}\"", parameter));
        return;
    }
    // The mixer's floor is silence, and it goes no louder than the sounds were made.
    const float volume = decibels <= kMixerFloor ? 0 : std::min(1.0f, std::pow(10.0f, decibels / 20));
    Global<Audio>().SetGroupVolume(SoundGroup::Others, volume);
}

void SetLobbyTrackAudio(std::string_view track) {
    State().lobbyTrack = track;
    // Plays at once, whichever scene is active; the stored name serves later scene changes.
    Global<Audio>().PlayMusic(track);
}

// Only stores the name. The track is heard from the next change to a scene outside
// kLobbyMusicScenes, when PlayMusicOf reads it.
void SetGameTrackAudio(std::string_view track) {
    State().gameTrack = track;
}

}  // namespace vantorel::SoundManager
