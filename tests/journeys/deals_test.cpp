/*
 * Plays the purchase deals through the game's own screens, from the offer in the lobby through the
 * popup and the store's sheet to the showcase. A deal is either earned by winning levels or
 * written into the save and restored from there. Gems are read before a purchase and compared
 * after it, next to the deal's state and, in several tests, the store's count of charges. The pack
 * is credited before the showcase is collected, so the showcase and its flight must leave the
 * balance alone. Restarts and clock jumps in between check that a pack arrives once, however the
 * run ended.
 */
#include "core/model/app_model.h"
#include "core/save/gprefs.h"
#include "core/ui/elements.h"
#include "core/wallet/boosts_ingame_data.h"
#include "driver/inspect.h"
#include "monetization/purchase_deal/purchase_deal_popup.h"
#include "monetization/purchase_deal/purchase_deals_service.h"
#include "monetization/purchases/in_app_manager.h"
#include "monetization/purchases/product_ids.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

using PackState = PurchaseDealStateData::PackState;

class DealJourney : public MoneyJourney {
protected:
    // Looks the service up on each call, so a check after a restart reads the state of the new run
    // and not a reference kept from the old one.
    static const PurchaseDealStateData& Deal() { return Global<PurchaseDealsService>().State(); }
    // A restart ends at the main menu, so Play is tapped to get into the lobby. What to wait for
    // there is left to the caller, since some tests expect the popup and others the jobs.
    void StartAgain() {
        Restart();
        Play("until MainMenu/Canvas/Play 60; tap MainMenu/Canvas/Play");
    }
    /// Puts that pack on offer for a day.
    static void Offer(const std::string& packId) {
        // Fields not named here take their defaults, so a pack bought or timed out in an earlier
        // round leaves nothing behind in the new offer.
        PurchaseDealStateData offer{.state = PurchaseDealsState::Active,
                                    .packId = packId,
                                    .currentPackTimeoutTime = Now() + std::chrono::days(1)};
        // The offer goes in through the save, so it must be stored before RestoreState is called;
        // the other way round, the service would restore what was there before.
        GPrefs::SetString(PurchaseDealsService::kStateKey, offer.ToJson());
        Global<PurchaseDealsService>().RestoreState();
    }
    // Takes the first part of a gift's name, so "Gems" finds PurchaseDealShowcaseUI/GemsGiftItem.
    // A greater value is higher on the screen, and at(0) throws if the item is not shown.
    static float HeightOf(std::string_view item) {
        return driver::FindShown(fmt::format("PurchaseDealShowcaseUI/{}GiftItem", item)).at(0)->WorldPosition().y;
    }
};

/// Past the wins that turn the deals on.
constexpr int kDealsLevel = 17;

TEST_F(DealJourney, TheSixteenthWinBringsADealThatIsBoughtAndCreditedOnceAndTheNextFollowsAtMidnight) {
    Play("journey 15");
    EXPECT_FALSE(IsShown("PurchaseDealOffer/PurchaseDeal"));
    Play("journey 16");
    EXPECT_EQ(Deal().packId, "welcomepack");

    StartAgain();
    // Nothing is tapped here: the popup must come up by itself after the restart.
    Play("until PurchaseDealPopup 60; wait 1");
    ExpectTextsFit();
    // Queued once in this run, it comes again by itself only after more than 15 whole minutes.
    auto& opener = Global<PurchaseDealPopupOpener>();
    EXPECT_FALSE(opener.ShouldShowPopup());
    // 900 seconds are exactly 15 minutes, which is not yet more than 15. The 60 seconds that
    // follow make it 16 whole minutes, and the popup may come again.
    Play("clock 900");
    EXPECT_FALSE(opener.ShouldShowPopup());
    Play("clock 60");
    EXPECT_TRUE(opener.ShouldShowPopup());
    EXPECT_EQ(TextOf("PurchaseDealPopup/Buy"), "$1.99");
    EXPECT_EQ(TextOf("PurchaseDealPopup/OldPrice"), "$9.95");
    // 1.99 is a fifth of 9.95, which leaves 80 percent off.
    EXPECT_EQ(TextOf("PurchaseDealPopup/Discount"), "-80 %");
    EXPECT_EQ(TextOf("PurchaseDealPopup/Gems/Count"), "40");
    EXPECT_EQ(TextOf("PurchaseDealPopup/BurnProofer/Count"), "X2");
    const int gems = Gems();
    Tap({"PurchaseDealPopup/Buy", "StoreSheet/Confirm"});
    Play("until PurchaseDealShowcaseUI/Collect; wait 1");
    EXPECT_EQ(Gems(), gems + 40) << "credited before the showcase is collected";
    EXPECT_EQ(Deal().currentPackState, PackState::Purchased);
    Tap("PurchaseDealShowcaseUI/Collect");
    Play("gone PurchaseDealPopup; wait 3");
    EXPECT_FALSE(IsShown("PurchaseDealOffer/PurchaseDeal"));

    StartAgain();
    Play("until Jobs 60; wait 2");
    // The same total as before the restart: loading a purchased deal must not credit its 40 gems a
    // second time.
    EXPECT_EQ(Gems(), gems + 40);
    EXPECT_FALSE(IsShown("PurchaseDealPopup"));
    // Measured from the game's current time, with one second added below, so that the clock lands
    // just past midnight and not on it.
    const double toMidnight = TotalSeconds(Today() + std::chrono::days(1) - Now());
    Play(fmt::format("clock {}; wait 2", toMidnight + 1));
    EXPECT_EQ(Deal().packId, "starter_1");
    Play("until PurchaseDealOffer/PurchaseDeal");
    // The offer began moments ago with about a day to run, so its countdown has already dropped
    // below 24 hours.
    EXPECT_EQ(TextOf("PurchaseDealOffer/Timer").substr(0, 3), "23:");
    Tap("PurchaseDealOffer/PurchaseDeal");
    Play("until PurchaseDealPopup/Buy");
    EXPECT_EQ(TextOf("PurchaseDealPopup/Buy"), "$1.99");
}

TEST_F(DealJourney, APackThatRunsOutWhileItIsBoughtIsStillSoldAndCredited) {
    Arrive(kTimedCoins);
    // Written out instead of using Offer, because this pack must run out after 4 seconds and not
    // after a day.
    PurchaseDealStateData offer{.state = PurchaseDealsState::Active,
                                .packId = "starter_2",
                                .currentPackTimeoutTime = Now() + std::chrono::seconds(4)};
    GPrefs::SetString(PurchaseDealsService::kStateKey, offer.ToJson());
    Global<PurchaseDealsService>().RestoreState();
    Tap({"PurchaseDealOffer/PurchaseDeal", "PurchaseDealPopup/Buy"});
    const int gems = Gems();
    // The 5 seconds outlast the 4 that the pack had left, so it times out while the store's sheet
    // is still open.
    Play("until StoreSheet/Confirm; wait 5");
    EXPECT_EQ(Deal().currentPackState, PackState::TimedOut);
    // The popup has to outlive its own pack here, since the purchase under way still needs it.
    EXPECT_TRUE(IsShown("PurchaseDealPopup"));
    Tap("StoreSheet/Confirm");
    Play("until PurchaseDealShowcaseUI/Collect");
    EXPECT_EQ(Gems(), gems + 50);
    // Confirming moves the pack from TimedOut to Purchased: a payment that began in time wins over
    // the countdown.
    EXPECT_EQ(Deal().currentPackState, PackState::Purchased);
    Tap("PurchaseDealShowcaseUI/Collect");
    Play("gone PurchaseDealPopup");
}

TEST_F(DealJourney, EachAnswerOfTheStoreGivesTheWholePackOnceOrNothingAndTheShowcaseOnlyShowsIt) {
    Arrive(kDealsLevel);
    const struct {
        // Names the round in a failure's trace and, where nothing is scripted, also the button to
        // tap on the store's sheet.
        const char* answer;
        std::optional<platform::SheetAnswer> scripted;
        // The gems that the answer must bring. Zero also marks the rounds in which nothing is
        // sold, and these end early.
        int gems;
    } kAnswers[] = {{"Cancel", std::nullopt, 0},
                    {"Decline", platform::SheetAnswer::Decline, 0},
                    {"Late", platform::SheetAnswer::ConfirmLate, 50},
                    {"Confirm", std::nullopt, 50}};
    for (const auto& [answer, scripted, gems] : kAnswers) {
        SCOPED_TRACE(answer);
        Offer("starter_2");
        // The balances are read anew in each round, because the packs bought in earlier rounds
        // stay in the wallet.
        const int before = Gems();
        const int burnProofers = Global<BoostsIngameData>().GetBoostAmount(BoostType::BurnProofer);
        const TimeSpan lives = Global<Lives>().UnlimitedLivesLeft();
        Tap("PurchaseDealOffer/PurchaseDeal");
        if (scripted) {
            TapAndAnswer({"PurchaseDealPopup/Buy"}, *scripted);
        } else {
            // "Cancel" becomes StoreSheet/Cancel and "Confirm" becomes StoreSheet/Confirm, so
            // these names must match the sheet's buttons.
            Tap({"PurchaseDealPopup/Buy", std::string("StoreSheet/") + answer});
        }
        Play("gone WaitingScreen 10");
        if (gems == 0) {
            // Leaves time for a late credit to show itself before the balance is compared.
            Play("wait 8");
            EXPECT_EQ(Gems(), before);
            EXPECT_EQ(Deal().currentPackState, PackState::Offered);
            EXPECT_TRUE(IsShown("PurchaseDealPopup/Buy"));
            // The popup must be gone before the next round, which starts with a tap on the offer
            // in the lobby.
            Tap("PurchaseDealPopup/Close");
            Play("gone PurchaseDealPopup");
            continue;
        }
        Play("until PurchaseDealShowcaseUI/Collect 10");
        EXPECT_EQ(Gems(), before + gems) << "credited before the showcase is collected";
        EXPECT_EQ(Global<BoostsIngameData>().GetBoostAmount(BoostType::BurnProofer), burnProofers + 1);
        // The pack adds 90 minutes of unlimited lives. The minute of tolerance covers the time
        // that passes between the two readings.
        EXPECT_NEAR(TotalMinutes(Global<Lives>().UnlimitedLivesLeft() - lives), 90, 1);
        EXPECT_EQ(Deal().currentPackState, PackState::Purchased);
        // Six gifts stand in two rows of three.
        EXPECT_EQ(HeightOf("Gems"), HeightOf("BurnProofer"));
        EXPECT_GT(HeightOf("Gems"), HeightOf("AdditionalCustomers"));
        ExpectTextsFit();
        const Object& gemsItem = *driver::FindShown("PurchaseDealShowcaseUI/GemsGiftItem").at(0);
        const Object& gemsCounter = *driver::FindShown("TopPanel/Row/Gems").at(0);
        // Copied before Collect is tapped, since the item moves from then on and the flight is
        // measured from here.
        const Vec2 start = gemsItem.WorldPosition();
        const float distance = glm::length(gemsCounter.WorldPosition() - start);
        Play("tap PurchaseDealShowcaseUI/Collect; wait 0.8");
        // On its way across the screen to its counter.
        const Object& flying = *driver::FindShown("GemsGiftItem").at(0);
        EXPECT_TRUE(ui::CanvasOf(flying).WorldRect().Contains(flying.WorldPosition()));
        // A tenth of the way to the counter is enough to show that the item has left its place
        // after 0.8 seconds.
        EXPECT_GT(glm::length(flying.WorldPosition() - start), distance * 0.1f);
        Play("gone PurchaseDealPopup 5; gone PurchaseDealShowcaseUI 5; wait 1");
        EXPECT_EQ(Gems(), before + gems) << "the flight only shows";
        EXPECT_FALSE(IsShown("PurchaseDealOffer/PurchaseDeal"));
    }
    // Late and Confirm are charged once each, Cancel and Decline not at all. The count runs over
    // all four rounds.
    EXPECT_EQ(Store().ChargeCount(), 2);
}

TEST_F(DealJourney, QuittingDuringTheShowcaseKeepsThePackThatWasCreditedOnce) {
    Arrive(kDealsLevel);
    Offer("starter_2");
    const int before = Gems();
    Tap({"PurchaseDealOffer/PurchaseDeal", "PurchaseDealPopup/Buy", "StoreSheet/Confirm"});
    Play("until PurchaseDealShowcaseUI/Collect 10");
    EXPECT_EQ(Gems(), before + 50);
    // The game quits with the showcase still open and Collect untapped, so whatever the next run
    // finds was saved when the pack was credited.
    Restart();
    Play("until MainMenu/Canvas/Play 60; tap MainMenu/Canvas/Play; until Jobs 60; wait 2");
    EXPECT_EQ(Gems(), before + 50);
    EXPECT_EQ(Deal().state, PurchaseDealsState::Cooldown);
    EXPECT_EQ(Deal().currentPackState, PackState::Purchased);
    EXPECT_FALSE(IsShown("PurchaseDealPopup"));
    EXPECT_FALSE(IsShown("PurchaseDealShowcaseUI"));
}

TEST_F(DealJourney, APaymentCutOffByQuittingIsCollectedFromTheDealOnceAndUncharged) {
    Arrive(kDealsLevel);
    Offer("starter_2");
    const int before = Gems();
    Tap("PurchaseDealOffer/PurchaseDeal");
    TapAndAnswer({"PurchaseDealPopup/Buy"}, platform::SheetAnswer::ConfirmLate);
    // The run ends while the store's late answer is still on its way, so nothing has been credited
    // yet.
    StartAgain();
    Play("until Jobs 60; wait 2");
    EXPECT_EQ(Gems(), before);
    // The popup may or may not have opened by itself in the new run; both ways lead to its button.
    if (!IsShown("PurchaseDealPopup")) Tap("PurchaseDealOffer/PurchaseDeal");
    Play("until PurchaseDealPopup/Buy");
    // The button shows no price, because the payment from the last run is waiting to be collected.
    EXPECT_EQ(TextOf("PurchaseDealPopup/Buy"), "Collect");
    Tap({"PurchaseDealPopup/Buy", "PurchaseDealShowcaseUI/Collect"});
    Play("gone PurchaseDealPopup 5");
    EXPECT_EQ(Gems(), before + 50);
    EXPECT_EQ(Deal().currentPackState, PackState::Purchased);
    EXPECT_EQ(Store().ChargeCount(), 0);
}

TEST_F(DealJourney, APaymentCutOffByQuittingForAPackNoLongerOnOfferArrivesByItselfOnce) {
    Arrive(kDealsLevel);
    Offer("starter_2");
    const int before = Gems();
    Tap("PurchaseDealOffer/PurchaseDeal");
    TapAndAnswer({"PurchaseDealPopup/Buy"}, platform::SheetAnswer::ConfirmLate);
    // 172800 seconds are two days, while the offer lasts one, so the pack has run out before the
    // next start.
    Play("clock 172800");
    StartAgain();
    Play("until Jobs 60; wait 2");
    EXPECT_NE(Deal().state, PurchaseDealsState::Active);
    EXPECT_EQ(Gems(), before + 50) << "credited as soon as the store hands it over";
    Play("until GiftSystemUI/TapToOpen 10; journey 0; gone GiftSystemUI 10");
    EXPECT_EQ(Gems(), before + 50) << "the gift only shows it";
    EXPECT_EQ(Store().ChargeCount(), 0);
    // A second restart shows that the payment is settled: neither the gems nor the gift come
    // again.
    StartAgain();
    Play("until Jobs 60; wait 2");
    EXPECT_EQ(Gems(), before + 50);
    EXPECT_FALSE(IsShown("GiftSystemUI"));
}

TEST_F(DealJourney, ABoughtChainedPackIsFollowedByTheNextOnceItsMinutesAndWinsHavePassed) {
    Arrive(kDealsLevel);
    Offer("starter_1");
    Tap({"PurchaseDealOffer/PurchaseDeal", "PurchaseDealPopup/Buy", "StoreSheet/Confirm"});
    // The journey collects the showcase as a player would.
    Play("until PurchaseDealShowcaseUI/Collect; journey 0; gone PurchaseDealPopup 5");
    EXPECT_FALSE(IsShown("PurchaseDealShowcaseUI"));
    EXPECT_EQ(Deal().state, PurchaseDealsState::Cooldown);
    // The starters wait 240 minutes after a purchase, and then 4 wins.
    Play("clock 13800; journey 17; wait 2");
    // 13800 seconds are 230 minutes, ten short of the 240, so the win of level 17 falls within the
    // wait.
    EXPECT_EQ(Deal().levelCompletedAfterPackExpired, 0) << "a win within the minutes does not count";
    // Another 15 minutes bring the wait to at least 245. Levels 18, 19 and 20 are then three
    // counted wins, one too few, and level 21 is the fourth.
    Play("clock 900; journey 20; wait 2");
    EXPECT_EQ(Deal().state, PurchaseDealsState::Cooldown);
    EXPECT_EQ(Deal().levelCompletedAfterPackExpired, 3);
    Play("journey 21; wait 2");
    EXPECT_EQ(Deal().state, PurchaseDealsState::Active);
    EXPECT_EQ(Deal().packId, "starter_2");
}

TEST_F(DealJourney, TheBoostersStandInTheMiddleOfTheSpaceBetweenTheAmountsAndTheCountdown) {
    Arrive(kDealsLevel);
    const auto rect = [](std::string_view name) { return driver::FindShown(name).at(0)->WorldRect(); };
    // Three boosters make one row, nine make two.
    for (const auto& [pack, boosters] : {std::pair{"welcomepack", 3u}, std::pair{"patron_2", 9u}}) {
        SCOPED_TRACE(pack);
        Offer(pack);
        Tap("PurchaseDealOffer/PurchaseDeal");
        Play("until PurchaseDealPopup/Buy; wait 1");
        const Rect tray = rect("PurchaseDealPopup/Boosters");
        // Since y grows upwards, a gap runs from the top of the lower thing to the bottom of the
        // upper one. Both gaps must be positive, or the tray overlaps its neighbours.
        const float above = rect("PurchaseDealPopup/Gems").min.y - tray.max.y;
        const float below = tray.min.y - rect("PurchaseDealPopup/SaleTag").max.y;
        // A design pixel is a hundredth of a unit.
        EXPECT_GT(above, 0);
        EXPECT_GT(below, 0);
        EXPECT_LT(above, 0.3f);
        EXPECT_LT(below, 0.3f);
        // The two start at the opposite edges of the tray, so that any booster inside it moves
        // them outwards to the real top and bottom of the rows.
        float top = tray.min.y;
        float bottom = tray.max.y;
        const std::vector<Object*> counts = driver::FindShown("PurchaseDealPopup/Boosters/Count");
        ASSERT_EQ(counts.size(), boosters);
        // The count is a label inside its booster, so the parent gives the extent of the whole
        // booster.
        for (const Object* view : counts) {
            top = std::max(top, view->Parent()->WorldRect().max.y);
            bottom = std::min(bottom, view->Parent()->WorldRect().min.y);
        }
        // The rows may be off the tray's middle by 0.05 of a unit, which is five design pixels.
        EXPECT_NEAR((top + bottom) / 2, tray.Center().y, 0.05f);
        Tap("PurchaseDealPopup/Close");
        Play("gone PurchaseDealPopup 2");
    }
}

TEST_F(DealJourney, EveryDealIsRegisteredOnceAndPricedByTheStore) {
    Arrive(kTimedCoins);
    const std::vector<std::string> ids = AllProductIds();
    for (const std::string& sku : Global<AppModel>().GeneralCsv.Table<PurchaseDealsModel>().GetPacksSKUs()) {
        EXPECT_EQ(std::ranges::count(ids, sku), 1) << sku;
        const platform::StoreProduct* product = Global<InAppManager>().GetProduct(sku);
        // The product is checked for null first, so a pack that the store does not know fails here
        // with its name instead of crashing the test.
        EXPECT_TRUE(product && product->availableToPurchase) << sku;
    }
}

}  // namespace
}  // namespace vantorel
