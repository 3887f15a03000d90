#pragma once

// The season events. Each carries the kind of season that it concerns; listeners ignore other kinds.

#include "core/events/game_event.h"
#include "core/services/seasons_service.h"

namespace vantorel {

struct SeasonEventArgs {
    SeasonType seasonType = SeasonType::None;
};

struct SeasonUpdateEventArgs : SeasonEventArgs {
    bool IsLose = false;
    int LastCollectablesValue = 0;
};

/// Opens the season pass.
struct SeasonPopupOpenEvent : GameEvent<SeasonEventArgs> {};
struct SeasonInfoPopupOpenEvent : GameEvent<SeasonEventArgs> {};
/// Opens the offer of the premium ticket.
struct SeasonPremiumPopupOpenEvent : GameEvent<SeasonEventArgs> {};
/// Opens the offer of three more days.
struct SeasonExtendPopupOpenEvent : GameEvent<SeasonEventArgs> {};
/// The premium ticket was bought.
struct SeasonPremiumActivatedEvent : GameEvent<SeasonEventArgs> {};
/// The season's collectables per level or its state changed.
struct SeasonUpdatedEvent : GameEvent<SeasonUpdateEventArgs> {};
/// The season pass has finished coming up.
struct SeasonPopupOpened : GameEvent<> {};
/// Season menus and popups have been switched on.
struct LiveOpsActivatedEvent : GameEvent<> {};

}  // namespace vantorel
