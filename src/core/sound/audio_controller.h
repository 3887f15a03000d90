#pragma once

namespace vantorel::AudioController {

/// The levels, in decibels, of the mixer's group of other sounds: the noises that stations and room objects start and
/// stop themselves.
inline constexpr float kOtherSoundsOff = -80;
inline constexpr float kOtherSoundsOn = 20;

/// Makes the other sounds heard again, at the level at which they were made.
void StartotherSound();
/// Silences the other sounds, which play on unheard; the rest of the effects go on.
void StopotherSound();

}  // namespace vantorel::AudioController
