#pragma once

#include "core/events/game_event.h"

namespace vantorel {

enum class ShopTeamMenu;

/// The team's or the skins' tab has come in and is in the player's view.
struct ShopEnteredEvent : GameEvent<ShopTeamMenu> {};

}  // namespace vantorel
