#pragma once

#include <string_view>

#include "core/prelude.h"

// The levels of each restaurant's team as the shop saved them, under keys that begin with the restaurant's name.
namespace vantorel::TeamLevels {

int Level(std::string_view restaurant, int defaultLevel = 0);
void SetLevel(std::string_view restaurant, int level);
/// A speed of 0 or less, which is how a damaged value reads, gives `defaultSpeed`.
float Speed(std::string_view restaurant, float defaultSpeed);
bool IsGroupLevelUsed(std::string_view restaurant, bool defaultValue = false);
void SetGroupLevelUsed(std::string_view restaurant, bool isGroup);
/// `character` is the name of a CharacterType.
int CharacterLevel(std::string_view character, std::string_view restaurant, int defaultValue = 0);
void SetCharacterLevel(std::string_view character, std::string_view restaurant, int value);

}  // namespace vantorel::TeamLevels
