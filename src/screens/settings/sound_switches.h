#pragma once

/// What the music and sound switches do, in the settings and in a level's pause menu.
namespace vantorel::sound_switches {

void SetMusic(bool on);
void SetSound(bool on);

}  // namespace vantorel::sound_switches
