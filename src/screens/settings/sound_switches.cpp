/*
 * Passes the new state of a switch to SoundManager and then reports it to analytics, with separate
 * events for on and off.
 */
#include "screens/settings/sound_switches.h"

#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/sound/sound_manager.h"

namespace vantorel::sound_switches {

void SetMusic(bool on) {
    SoundManager::SetMusicEnabled(on);
    FirebaseManager::SendIfAgreed(on ? NewFirebaseEvents::settings_music_on_click
                                     : NewFirebaseEvents::settings_music_off_click);
}

// Takes the same path as SetMusic, for the sound effects' setting.
void SetSound(bool on) {
    SoundManager::SetSfxEnabled(on);
    FirebaseManager::SendIfAgreed(on ? NewFirebaseEvents::settings_sounds_on_click
                                     : NewFirebaseEvents::settings_sounds_off_click);
}

}  // namespace vantorel::sound_switches
