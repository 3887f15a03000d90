#include "events/lobby_events_parts.h"

#include "events/daily/daily_rewards_popup.h"
#include "events/gifts/controllable/controllable_gifts.h"
#include "events/gifts/room/gift_spawner.h"
#include "lobby/offers/piggy_bank.h"
#include "lobby/offers/super_deal.h"
#include "lobby/reference_holder.h"
#include "monetization/deals/purchase_deal_popup.h"

namespace vantorel {

LobbyEventParts LobbyEvents() {
    return {.openers = {Global<DailyBonusPopupOpener>(), Global<PurchaseDealPopupOpener>(),
                        Global<WeekendDealsPopupOpener>(), Global<PiggyBankPopupOpener>()},
            .addParts = [](Object& root, ReferenceHolder& lobby) {
                root.AddChild("GiftsController").Add<GiftsController>();
                lobby.world->AddChild("GiftSpawner").Add<GiftSpawner>();
            }};
}

}  // namespace vantorel
