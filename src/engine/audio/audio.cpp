/*
 * Keeps a voice for each sound that was started and moves its clock and fade on at the end of each
 * frame. Starting a sound adds a voice over a clip, which is made at its first use, while stopping
 * only gives the voice a falling fade. Advance drops the voices that are over, tells the output
 * what to play and then moves time. Voices point into the map of clips, which works because a
 * map's entries stay in place and none is erased.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/assets/asset_files.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

/// The sound build writes each sound's length beside it, so that knowing it takes no decoder.
float ReadLength(const std::string& asset) {
    const std::string text = ReadAsset(asset + ".seconds");
    float seconds = 0;
    // Text that does not parse leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

}  // namespace

Audio::Audio() {
    Runtime::Current().On(Phase::EndOfFrame).Subscribe(this, &Audio::Advance);
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> device) {
    output = std::move(device);
}

SoundHandle Audio::Play(std::string_view effect, bool loop, SoundGroup group) {
    // StartVoice picks the folder by the group, so Music is turned into Effects here to look in
    // sounds/; only PlayMusic starts music voices.
    const Voice* voice = StartVoice(effect, group == SoundGroup::Music ? SoundGroup::Effects : group, loop);
    return voice ? voice->handle : SoundHandle::None;
}

SoundHandle Audio::PlaySamples(std::string_view name, std::shared_ptr<const std::vector<std::int16_t>> samples) {
    if (!samples) return SoundHandle::None;
    // Every sound made in memory is kept, with its own key, since the device may hold on to its samples.
    const std::string key = fmt::format("memory/{}/{}", name, static_cast<const void*>(samples.get()));
    constexpr float kFramesPerSecond = 44100;
    // Two values make one frame, so 88200 values last one second.
    const float seconds = static_cast<float>(samples->size() / 2) / kFramesPerSecond;
    auto [entry, isNew] = clips.try_emplace(key, Clip{std::string(name), key, seconds});
    // Holding the samples keeps their address from being used again, so the key cannot come to
    // mean other samples.
    if (isNew) entry->second.samples = std::move(samples);
    ++entry->second.playCount;
    return voices
        .emplace_back(Voice{static_cast<SoundHandle>(++lastHandle), &entry->second, SoundGroup::Effects, false})
        .handle;
}

void Audio::PlayMusic(std::string_view track, float fadeSeconds) {
    if (IsPlaying(track)) return;
    const auto isMusic = [](const Voice& voice) { return voice.group == SoundGroup::Music; };
    // With music on and a fade of 2 seconds, the old track falls for 1 second while the new one
    // waits at -1, then rises by 1 / (2 - 1) per second. With no music it rises at once, by 0.5
    // per second.
    const float fadeOutSeconds = std::ranges::any_of(voices, isMusic) ? fadeSeconds / 2 : 0;
    // Must come before StartVoice, or the new track would be faded out too.
    StopAll(SoundGroup::Music, fadeOutSeconds);
    Voice* voice = StartVoice(track, SoundGroup::Music, true);
    if (!voice || fadeSeconds <= 0) return;
    voice->elapsed = -fadeOutSeconds;
    voice->fade = 0;
    voice->fadePerSecond = 1 / (fadeSeconds - fadeOutSeconds);
}

void Audio::Stop(SoundHandle handle, float fadeSeconds) {
    const auto voice = std::ranges::find(voices, handle, &Voice::handle);
    if (voice != voices.end()) FadeOut(*voice, fadeSeconds);
}

void Audio::StopAll(SoundGroup group, float fadeSeconds) {
    for (Voice& voice : voices) {
        if (voice.group == group) FadeOut(voice, fadeSeconds);
    }
}

void Audio::SetMasterVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

bool Audio::IsPlaying(SoundHandle handle) const {
    return std::ranges::any_of(voices,
                               [&](const Voice& voice) { return voice.handle == handle && !voice.IsStopped(); });
}

bool Audio::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(voices,
                               [&](const Voice& voice) { return voice.clip->name == name && !voice.IsStopped(); });
}

float Audio::Loudness(std::string_view name) const {
    float loudest = 0;
    for (const Voice& voice : voices) {
        if (voice.clip->name == name) loudest = std::max(loudest, GainOf(voice));
    }
    return loudest;
}

int Audio::PlayCount(std::string_view name) const {
    int count = 0;
    // Adds up, since several clips can share a name, such as two sounds made in memory.
    for (const auto& [asset, clip] : clips) count += clip.name == name ? clip.playCount : 0;
    return count;
}

Audio::Voice* Audio::StartVoice(std::string_view name, SoundGroup group, bool loop) {
    const std::string asset = fmt::format("{}/{}", group == SoundGroup::Music ? "music" : "sounds", name);
    if (!clips.contains(asset)) {
        if (!AssetExists(asset + ".ogg")) {
            ReportFault(fmt::format("unknown sound \"{}\"", asset));
            return nullptr;
        }
        clips.emplace(asset, Clip{std::string(name), AssetPath(asset + ".ogg"), ReadLength(asset)});
    }
    Clip& clip = clips.at(asset);
    ++clip.playCount;
    // So that a run without a sound device, such as the driver's with --verbose, still tells what would be heard.
    Log("sound {}", asset);
    // The pointer holds only until the next voice is added, which may move them all.
    return &voices.emplace_back(Voice{static_cast<SoundHandle>(++lastHandle), &clip, group, loop});
}

void Audio::FadeOut(Voice& voice, float seconds) {
    if (seconds <= 0) voice.fade = 0;
    // The steeper fall wins: a voice that falls by 2 per second and is asked to fade over 1 second
    // keeps its -2. With no time to fade, the -1 only marks the voice as stopped.
    voice.fadePerSecond = std::min(voice.fadePerSecond, seconds > 0 ? -1 / seconds : -1);
}

float Audio::GainOf(const Voice& voice) const {
    const Group& group = groups[Index(voice.group)];
    return group.muted ? 0 : voice.fade * group.volume * masterVolume;
}

void Audio::Advance() {
    // A stopped voice stays until it is silent, unless its sound ends before that.
    std::erase_if(voices, [](const Voice& voice) {
        return (voice.IsStopped() && voice.fade <= 0) || (!voice.loop && voice.elapsed >= voice.clip->seconds);
    });
    // Before time moves, so that a sound shorter than one slow frame is still heard.
    if (output) UpdateOutput();
    const float seconds = Time::RealDelta();
    for (Voice& voice : voices) {
        // A pause holds the clock but not the fade, so a sound stopped while paused still fades
        // away and is dropped.
        if (!groups[Index(voice.group)].paused) voice.elapsed += seconds;
        if (voice.elapsed >= 0) voice.fade = std::clamp(voice.fade + voice.fadePerSecond * seconds, 0.0f, 1.0f);
    }
}

void Audio::UpdateOutput() {
    heard.clear();
    for (const Voice& voice : voices) {
        // Left out while it waits, so that the device starts it only when its turn comes.
        if (voice.elapsed < 0) continue;
        const Clip& clip = *voice.clip;
        const std::span<const std::int16_t> samples =
            clip.samples ? std::span(*clip.samples) : std::span<const std::int16_t>();
        heard.push_back({voice.handle, clip.path, voice.group, voice.loop, groups[Index(voice.group)].paused,
                         GainOf(voice), samples});
    }
    output->Update(heard);
}

}  // namespace engine
