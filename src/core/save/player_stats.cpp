#include "core/save/player_stats.h"

#include <algorithm>

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"

namespace vantorel {

void PlayerStatHolder::Set(int value) {
    value = std::clamp(value, 0, kMost);
    // Stored first: a subscriber may set the amount again, and then has the last word.
    GPrefs::SetInt(gPrefsKey, value);
    Observable::Set(value);
}

void PlayerStatHolder::Load() {
    Observable::Set(std::clamp(GPrefs::GetInt(gPrefsKey), 0, kMost));
}

PlayerStats::PlayerStats() : Coins(SaveKeys::Coin), Gems(SaveKeys::TotalGems), Stars(SaveKeys::Star) {}

void PlayerStats::Load() {
    Coins.Load();
    Gems.Load();
    Stars.Load();
}

}  // namespace vantorel
