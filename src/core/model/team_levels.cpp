/*
 * Builds the save keys of team values and reads or writes them through GPrefs, holding no state
 * itself. The getter and setter of a value must build the same key, and a changed layout would
 * leave existing saves unread.
 */
#include "core/model/team_levels.h"

#include <fmt/core.h>

#include <string>

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"

namespace vantorel::TeamLevels {
namespace {

// Without a `word` this is the bare team key, which holds the group flag; the level and the speed
// append their word to it.
std::string TeamKey(std::string_view restaurant, std::string_view word = "") {
    return fmt::format("{}_{}{}", restaurant, SaveKeys::Team, word);
}

// Here the character leads and the restaurant ends the key, unlike in TeamKey.
std::string CharacterKey(std::string_view character, std::string_view restaurant) {
    return fmt::format("{}{}_{}", character, SaveKeys::UpgradesLevel, restaurant);
}

}  // namespace

// The saved number comes back unbounded; CurrentTeamStats clamps it to the table.
int Level(std::string_view restaurant, int defaultLevel) {
    return GPrefs::GetInt(TeamKey(restaurant, SaveKeys::UpgradesLevel), defaultLevel);
}

void SetLevel(std::string_view restaurant, int level) {
    GPrefs::SetInt(TeamKey(restaurant, SaveKeys::UpgradesLevel), level);
}

float Speed(std::string_view restaurant, float defaultSpeed) {
    // At a speed of 0 no customer would ever arrive.
    const float speed = GPrefs::GetFloat(TeamKey(restaurant, SaveKeys::Speed));
    // A NaN fails this comparison as well and gives the default.
    return speed > 0 ? speed : defaultSpeed;
}

bool IsGroupLevelUsed(std::string_view restaurant, bool defaultValue) {
    return GPrefs::GetBool(TeamKey(restaurant), defaultValue);
}

void SetGroupLevelUsed(std::string_view restaurant, bool isGroup) {
    GPrefs::SetBool(TeamKey(restaurant), isGroup);
}

int CharacterLevel(std::string_view character, std::string_view restaurant, int defaultValue) {
    return GPrefs::GetInt(CharacterKey(character, restaurant), defaultValue);
}

void SetCharacterLevel(std::string_view character, std::string_view restaurant, int value) {
    GPrefs::SetInt(CharacterKey(character, restaurant), value);
}

}  // namespace vantorel::TeamLevels
