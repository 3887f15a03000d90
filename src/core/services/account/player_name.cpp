/*
 * Reads the player's name from the save, with kGuest as the default, and translates that default
 * only for display.
 */
#include "core/services/account/player_name.h"

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "engine/text/localization.h"

namespace vantorel::PlayerName {

std::string Saved() {
    return GPrefs::GetString(SaveKeys::PlayerName, kGuest);
}

std::string ToShow() {
    std::string name = Saved();
    return name == kGuest ? Translate("player_guest") : name;
}

}  // namespace vantorel::PlayerName
