#pragma once

#include "core/events/game_event.h"
#include "core/wallet/boost_type.h"

namespace vantorel {

struct BoostAmountChangedEventData {
    BoostType type;
    int oldValue;
    int newValue;
};

/// The stock of a booster has changed.
struct BoostAmountChangedEvent : GameEvent<BoostAmountChangedEventData> {};

}  // namespace vantorel
