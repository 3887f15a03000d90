#pragma once

#include "core/prelude.h"

/// When the free-gems offer may show: a few closings of the in-app panel apart, and not for some hours after a cycle
/// of videos has been used up.
namespace vantorel::NewAdPopupOpener {

inline constexpr int kVideosPerCycle = 5;

/// Whether it may open now. Asking uses up one of the chances that are to be skipped.
bool ShowOpenPopup();
/// Replaces every open popup.
void OpenPopup();

int VideosWatched();
/// The last video of a cycle starts the waiting time.
void CountVideo();

}  // namespace vantorel::NewAdPopupOpener
