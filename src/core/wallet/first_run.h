#pragma once

#include "core/prelude.h"

namespace vantorel {

/// Whether the save store is still that of a player who has never got as far as the starting gifts.
bool IsFirstRun();
/// Gives a new player full lives, 500 coins, 5 gems and no star, and stores the time of the first run; once a save
/// has had them, nothing. Start-up runs it once the save is loaded.
void GrantFirstRun();

}  // namespace vantorel
