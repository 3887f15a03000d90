#pragma once

#include <string_view>

#include "core/text/named_enum.h"

namespace vantorel {

/// The shared sound effects. Each is the file of the same name in assets/sounds/.
NAMED_ENUM(AllAudioType, ButtonSound, RoomCompleteSound, DustingSound, PoolCubeSound, PhonographAndBand, Chimney,
           WallPaperSound, TobrinWalking, CraneSound, QuestSound, GemsCollect, FoodCooked, ChewSound, FryingSound,
           BankBundle, BankNormal, GoalAchievedPopup, GoalAchievedRestaurant, GoalFailed, LevelStarting, ToolUpgraded,
           WaiterUpgraded, ServeDone, ServeSendElement, ServeFailed, ThrowAway, FryingPan, FryingFrier, JuiceSound,
           BoilingSoup, GrillCooking, OvenCooking, TeaPot, ShowOrder, BoilingWater, CottonCandy, BoostWaitTimer,
           BoostServeInstantly, ShineEffect, IceMakerSound, Combo2x, Combo3x, Combo4x, Combo5x, FishGrillCooking);

/// The one way in which the game makes sound. No effect starts while the player has effects switched off.
namespace SoundManager {

/// Applies the switches kept on the device and lets the music follow the active scene. Runs before the first scene.
void Start();
/// Takes the switches from the save store, once that has been loaded or replaced.
void LoadPromPrefs();

bool MusicEnabled();
bool SfxEnabled();
void SetMusicEnabled(bool enabled);
void SetSfxEnabled(bool enabled);
/// The master mute of the level's button, kept in the save store: all sound, music and effects, is silenced.
bool GameMuted();
/// Silences or restores the master volume, and keeps the choice for the next start.
void SetGameMuted(bool muted);

void PlaySFXSound(AllAudioType sound);
/// Any file of assets/sounds/, without its extension.
void PlaySFXSound(std::string_view clip);

/// Starts a sound that `owner`, any address, stops later, in the mixer's group of other sounds. Nothing happens while
/// its earlier sound still plays.
/// PlayObjectSFX does this for an object, and stops with it.
void PlaySFXCustomSound(const void* owner, AllAudioType sound, bool loop);
void PlaySFXCustomSound(const void* owner, std::string_view clip, bool loop);
void StopSFXCustomSound(const void* owner);

/// The mixer's level of the sounds that owners start, in decibels.
inline constexpr std::string_view kOtherSoundsLevel = "OtherAudioController";
/// Sets a level of the mixer: -80 dB silences it, and 0 dB or more leaves its sounds as they were made. An unknown
/// parameter is a fault.
void SetMixerFloat(std::string_view parameter, float decibels);

/// There is one such loop: a new one replaces the old.
void PlaySoundInLoop(AllAudioType sound);
void StopSound();
void StopAllEffects();

/// An asset pack's own music, named after its file in assets/music/. The lobby's starts at once.
void SetLobbyTrackAudio(std::string_view track);
void SetGameTrackAudio(std::string_view track);

}  // namespace SoundManager
}  // namespace vantorel
