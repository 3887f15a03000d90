#pragma once

#include "core/catalog/boost_type.h"
#include "core/events/game_event.h"

namespace vantorel {

struct BoostAmountChangedEventData {
    BoostType type;
    int oldValue;
    int newValue;
};

/// The stock of a booster has changed.
struct BoostAmountChangedEvent : GameEvent<BoostAmountChangedEventData> {};

}  // namespace vantorel
