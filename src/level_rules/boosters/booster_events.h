#pragma once

#include "core/catalog/boost_type.h"
#include "core/events/game_event.h"
#include "core/wallet/boost_amount_changed.h"
#include "level/engine/level_events.h"

namespace vantorel {

/// A chooser button has counted a booster's unlimited period down to its end.
struct FinishUnlimitedBoostGameEvent : GameEvent<BoostType> {};
/// The player leaves the level cover without playing, so the boosters chosen there are dropped.
struct BoostsAbortGameEvent : GameEvent<> {};
/// A lesson passes a tap on to the level cover's button of this booster.
struct BoosterClickedUnderTutorialMask : GameEvent<BoostType> {};

}  // namespace vantorel
