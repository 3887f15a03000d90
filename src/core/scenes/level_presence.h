#pragma once

#include "engine/base/owner.h"

namespace vantorel::LevelPresence {

/// Whether a level runs, for the layers below the level that must not interrupt one.
bool IsLevelRunning();
/// The level announces itself as it wakes, and counts as running for as long as it lives, so a level that replaces
/// another is never hidden by the old one's end.
void Announce(const engine::Owner& level);

}  // namespace vantorel::LevelPresence
