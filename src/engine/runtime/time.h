#pragma once

#include <cstdint>

/// Frame time, in seconds. Game time follows the time scale; real time does not. Both are sums of the steps given to
/// the Runtime, never readings of a clock, so a run can be repeated.
namespace engine::Time {

float Delta();
float RealDelta();
double Now();
double RealNow();
/// The number of frames begun so far.
std::uint64_t Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// Begins a frame; only the Runtime calls it.
void Advance(float realSeconds);

}  // namespace engine::Time
