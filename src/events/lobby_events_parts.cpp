#include "events/lobby_events_parts.h"

#include "events/daily/daily_rewards_popup.h"
#include "events/gifts/controllable/controllable_gifts.h"

namespace vantorel {

LobbyEventParts LobbyEvents() {
    return {.openers = {Global<DailyBonusPopupOpener>()},
            .addParts = [](Object& root, ReferenceHolder&) { root.AddChild("GiftsController").Add<GiftsController>(); }};
}

}  // namespace vantorel
