#include "events/lobby_events_parts.h"

#include "core/services/chest_challenge.h"
#include "engine/scene/search.h"
#include "events/chest/chest_challenge_popup.h"
#include "events/chest/chest_challenge_views.h"
#include "events/daily/daily_rewards_popup.h"
#include "events/gifts/controllable/controllable_gifts.h"
#include "events/gifts/room/gift_spawner.h"
#include "lobby/offers/piggy_bank.h"
#include "lobby/offers/super_deal.h"
#include "lobby/reference_holder.h"
#include "lobby/top_menu/top_menu.h"
#include "monetization/deals/purchase_deal_popup.h"

namespace vantorel {

LobbyEventParts LobbyEvents() {
    LobbyEventParts parts{.openers = {Global<DailyBonusPopupOpener>(), Global<PurchaseDealPopupOpener>(),
                                      Global<WeekendDealsPopupOpener>(), Global<PiggyBankPopupOpener>()},
                          .addParts = [](Object& root, ReferenceHolder& lobby) {
                              root.AddChild("GiftsController").Add<GiftsController>();
                              lobby.world->AddChild("GiftSpawner").Add<GiftSpawner>();
                              // Where the chest challenge is switched off, the lobby has nothing of it.
                              if (!FindChestChallenge()) return;
                              if (auto* menu = FindInChildren<TopMenu>(root, Inactive::Include)) {
                                  ChestChallengeButton::AddTo(*menu->GetObject().Find("TopPanel"));
                              }
                          }};
    if (FindChestChallenge()) parts.openers.insert(parts.openers.begin() + 1, Global<ChestChallengePopupOpener>());
    return parts;
}

}  // namespace vantorel
