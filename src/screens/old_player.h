#pragma once

#include "core/prelude.h"

// Whether the player had played before the lessons were remade. The main menu decides it once, and the tutorial
// gives such a player the shorter lessons.
namespace vantorel::OldPlayer {

bool Is();
void Set(bool isOld);
/// Whether it has been decided.
bool IsKnown();

}  // namespace vantorel::OldPlayer
