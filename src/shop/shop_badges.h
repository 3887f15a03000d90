#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

// Neither asks whether the player can afford it.
bool IsEquipmentRecommended();
bool IsTeamUpgradeRecommended();

// A pulsing "!" on a button that leads to the shop or to the team. It looks again each time the button is shown.
void AddShopBadge(Object& button);
void AddTeamBadge(Object& button);

/// A gem that pulses on the parent's corner for as long as the player has gems enough for a skin.
void AddGemPulse(Object& parent);

}  // namespace vantorel
