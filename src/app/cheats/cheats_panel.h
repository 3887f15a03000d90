#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// The settings "debug" or "cheats" is on.
bool CheatsEnabled();

enum class CheatsButtonPlace { Lobby, Level };
/// When cheats are enabled, puts the small button that opens the cheat panel at the edge of the scene, and returns
/// its canvas; otherwise adds nothing. In a level the panel holds the level still while it is open.
Object* AddCheatsButton(Object& root, CheatsButtonPlace place);

}  // namespace vantorel
