#pragma once

#include "core/events/game_event.h"

namespace vantorel {

/// About once a second. The countdowns outside a level run on it.
struct GlobalTimerUpdatedEvent : GameEvent<> {};
/// With the number of lives, whenever `Lives` changes or recomputes them.
struct HeartsUpdatedEvent : GameEvent<int> {};
/// A cloud save has replaced the save store. Whatever outlives the scenes and holds saved values reads them again.
struct SaveRestoredEvent : GameEvent<> {};
/// Another asset pack has become the active one.
struct AssetPackChanged : GameEvent<> {};
/// Just before the settings lead back to the lobby.
struct GoToLobbyGameEvent : GameEvent<> {};
/// A lost level is paid, with its coins, just before they reach the wallet: the screen that follows shows what the
/// payout changed.
struct LostLevelPaidEvent : GameEvent<int> {};
/// The player has chosen to play, and the level's scene is on its way.
struct RestaurantStartOpenEvent : GameEvent<> {};

}  // namespace vantorel
