/*
 * Hands the lobby the popup openers of its events and a function that adds the event objects to
 * the scene. The openers are gathered when LobbyEvents is called, while the objects are made only
 * when the lobby runs the function with its root and reference holder. The chest challenge takes
 * part in both only where it is switched on.
 */
#include "events/lobby_events_parts.h"

#include "core/services/chest_challenge.h"
#include "engine/scene/search.h"
#include "events/chest/chest_challenge_popup.h"
#include "events/chest/chest_challenge_views.h"
#include "events/daily/daily_rewards_popup.h"
#include "events/gifts/controllable/controllable_gifts.h"
#include "events/gifts/room/gift_spawner.h"
#include "events/seasons/season_asset_instantiator.h"
#include "events/seasons/season_menu_button.h"
#include "events/seasons/season_openers.h"
#include "lobby/reference_holder.h"
#include "lobby/top_menu/top_menu.h"
#include "monetization/piggy_bank/piggy_bank_popup.h"
#include "monetization/purchase_deal/purchase_deal_popup.h"
#include "monetization/weekend_deal/weekend_deal_panel.h"

namespace vantorel {

LobbyEventParts LobbyEvents() {
    LobbyEventParts parts{
        .openers = {Global<DailyRewardsPopupOpener>(), Global<PurchaseDealPopupOpener>(),
                    Global<WeekendDealsPopupOpener>(), Global<PiggyBankPopupOpener>(),
                    Global<ChristmasSeasonStartPopupOpener>(), Global<ChristmasSeasonFinishedPopupOpener>(),
                    Global<ChristmasSeasonPopupOpener>()},
        .addParts = [](Object& root, ReferenceHolder& lobby) {
            root.AddChild("GiftsController").Add<GiftsController>();
            lobby.World().AddChild("GiftSpawner").Add<GiftSpawner>();
            // Under the quests button, at the top panel's left edge.
            if (const Ref<TopMenu> menu = TopMenu::instance(); menu && menu->QuestsButton()) {
                // The season's button and assets go into the panel that holds the quests button,
                // so the offsets below are measured from that panel's corner.
                Object& panel = *menu->QuestsButton()->Parent();
                ChristmasSeasonMenuButton::AddTo(panel,
                                                 {.anchor = anchor::kTopLeft, .at = {28, -292}, .size = {130, 130}});
                SeasonAssetInstantiator::AddToLobby(panel);
            }
            // Where the chest challenge is switched off, the lobby has nothing of it.
            if (!FindChestChallenge()) return;
            if (auto* menu = FindInChildren<TopMenu>(root, Inactive::Include)) {
                ChestChallengeButton::AddTo(*menu->GetObject().Find("TopPanel"));
            }
        }};
    // Goes in second, after the daily rewards and before the purchase deal. The other openers keep
    // their order.
    if (FindChestChallenge()) parts.openers.insert(parts.openers.begin() + 1, Global<ChestChallengePopupOpener>());
    return parts;
}

}  // namespace vantorel
