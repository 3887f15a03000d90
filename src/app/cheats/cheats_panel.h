#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// The settings "debug" or "cheats" is on.
bool CheatsEnabled();

/// When cheats are enabled, puts the small button that opens the cheat panel in a corner of the scene; otherwise
/// adds nothing. In a level the panel holds the level still while it is open.
void AddCheatsButton(Object& root);

}  // namespace vantorel
