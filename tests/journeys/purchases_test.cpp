/*
 * Plays purchases through the real panel, or straight through the manager, and checks gems,
 * charges, events and what the screen shows. A tap on a tile leads to the store's sheet, which is
 * answered by another tap or by an answer scripted beforehand; the payment then reaches a grant
 * that pays out the goods. Saved files outlive Restart, while the store's charge count begins
 * again from zero, so a later total of 0 or 1 covers the current run. Options, settings and
 * scripted answers must be set before the step that uses them.
 */
#include "core/events/in_app_events.h"
#include "core/popups/app_facade.h"
#include "core/popups/popup.h"
#include "driver/inspect.h"
#include "engine/runtime/time.h"
#include "engine/ui/scroll_view.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/in_app_panel/best_offers.h"
#include "monetization/no_ads/no_ads_offer.h"
#include "monetization/purchases/purchaser.h"
#include "monetization/purchases/selling.h"
#include "screens/main_menu.h"
#include "support/faulty_files.h"
#include "support/money_journey.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Purchases : public MoneyJourney {
protected:
    // The panel is reached from the lobby, so this has to be called again after each Restart
    // before a tile can be read or tapped.
    void OpenBank(int level = kTimedCoins) {
        Arrive(level);
        Tap("TopMenu/Gems/Add");
    }

    // The scroll view is the tile's grandparent, and the tile is brought into view before the tap.
    // When no tile of that name is shown, at(0) throws, so the panel must be open.
    void TapBuy(const std::string& product) {
        Object& tile = *driver::FindShown(product).at(0);
        tile.Parent()->Parent()->Require<ScrollView>().ScrollTo(tile, false);
        Tap(product + "/Buy");
    }

    /// Begins a purchase that the store answers as it is told.
    void TapBuy(const std::string& product, platform::SheetAnswer answer) {
        // Set before the tap, so that the sheet has its answer when it opens and needs no button.
        Store().sheet.scripted = answer;
        TapBuy(product);
        Play("wait 0.5");
        // Cleared so that the next purchase shows a sheet to tap again. After ConfirmLate the
        // payment is still under way here, and callers that need its goods wait for WaitingScreen
        // to go.
        Store().sheet.scripted.reset();
    }

    // Needs a sheet with no scripted answer, since it taps Confirm itself. A tile that says
    // Collect is taken with TapBuy alone, as no sheet follows.
    void Buy(const std::string& product) {
        TapBuy(product);
        Tap("StoreSheet/Confirm");
    }

    static InAppManager& Manager() { return Global<InAppManager>(); }
};

TEST_F(Purchases, EachAnswerOfTheStoreGivesWhatWasPaidOnceAndLeavesThePanelUsable) {
    OpenBank();
    ExpectTextsFit();
    const struct {
        const char* answer;
        int gems;
        // A running total, while gems is the gain of one row: the last three rows each give 27
        // gems and bring the charges to 1, 2 and 3.
        int payments;
        /// The failures that a real store brings about by itself are told to the local one.
        std::optional<platform::SheetAnswer> scripted = std::nullopt;
    } kAnswers[] = {{"Cancel", 0, 0},
                    {"Decline", 0, 0, platform::SheetAnswer::Decline},
                    {"Confirm", 27, 1},
                    {"Late", 27, 2, platform::SheetAnswer::ConfirmLate},
                    {"Confirm", 27, 3}};
    // The rows share one session and their order matters: both refusals come first, while
    // HasBoughtAnything must still be false.
    for (const auto& [answer, gems, payments, scripted] : kAnswers) {
        SCOPED_TRACE(answer);
        const int before = Gems();
        if (scripted) {
            TapBuy("27gems", *scripted);
        } else {
            TapBuy("27gems");
            EXPECT_FALSE(CanTap("InAppPanel/Close"));
            ExpectTextsFit();
            // The answer is also the name of the sheet's button; for a scripted row such as Late
            // it is no more than a label in the trace.
            Tap(std::string("StoreSheet/") + answer);
        }
        Play("gone WaitingScreen");
        if (gems == 0) {
            EXPECT_EQ(TextOf("Info"), "Purchase Failed");
        }
        Play("wait 8");

        EXPECT_EQ(Gems(), before + gems);
        EXPECT_EQ(Store().ChargeCount(), payments);
        EXPECT_EQ(Purchaser::HasBoughtAnything(), payments > 0);
        EXPECT_TRUE(CanTap("InAppPanel/Close"));
        // No outcome may leave the game's time stopped or slowed.
        EXPECT_EQ(Time::Scale(), 1);
    }
    // The player has declined analytics.
    for (const char* event : {"first_time_purchase", "first_purchase", "inapps_2buy"}) {
        // Three payments have been made by now, yet each event has gone out a single time.
        EXPECT_EQ(Sent(event).size(), 1u) << event;
    }
}

TEST_F(Purchases, APaymentCutOffByQuittingIsCollectedOnceWithoutANewChargeEvenAfterItsDiscount) {
    OpenBank();
    const int before = Gems();
    TapBuy("27gems", platform::SheetAnswer::ConfirmLate);
    // Ten days in seconds, longer than the sale of about 168 hours, so the product that was paid
    // for is no longer the one on the tile.
    Play("clock 864000");
    Restart();

    OpenBank();
    // A new start does not pay out by itself; the goods wait for the player to tap Collect.
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(TextOf("27gems/Buy"), "Collect");
    // No sheet is confirmed here: the tap hands over what was already paid, which is why the
    // charge count stays at 0.
    TapBuy("27gems");
    EXPECT_EQ(Gems(), before + 27);
    EXPECT_EQ(Store().ChargeCount(), 0);
    Restart();

    OpenBank();
    EXPECT_EQ(Gems(), before + 27);
    // The price is back after another start, so the payment was closed for good and not just
    // hidden for the session.
    EXPECT_EQ(TextOf("27gems/Buy"), "$2.99");
}

TEST_F(Purchases, AKillAfterTheGoodsWereSavedAndBeforeTheStoreHeardOfItGivesNothingMore) {
    constexpr auto kUnfinished = "store/unfinished.txt";
    OpenBank();
    const int before = Gems();
    TapBuy("27gems", platform::SheetAnswer::ConfirmLate);
    // Copied while the payment is still open; once WaitingScreen has gone the record would be too
    // late to copy.
    const std::string paid = platform::DiskFiles(folder.Path()).Read(kUnfinished).value();
    Play("gone WaitingScreen");
    Restart();
    // Puts the store's old record beside a save that already holds the gems, which is the state a
    // kill between the two writes leaves behind.
    platform::DiskFiles(folder.Path()).Write(kUnfinished, paid);

    OpenBank();
    EXPECT_EQ(Gems(), before + 27);
    EXPECT_EQ(TextOf("27gems/Buy"), "$2.99");
    // The old payment must not block a fresh sale of the same product, which is charged as usual:
    // 27 gems from before and 27 now.
    Buy("27gems");
    EXPECT_EQ(Gems(), before + 2 * 27);
    EXPECT_EQ(Store().ChargeCount(), 1);
}

TEST_F(Purchases, APaymentIsKeptUntilItsGoodsHaveReachedTheDisk) {
    // The save fails, and no other file.
    options.game.files = platform::FaultyFiles::On;
    // Fetched on each call rather than held, because the failure has to be set up again after
    // Restart.
    const auto files = []() -> platform::FaultyFiles& {
        return platform::Simulated<platform::FaultyFiles, platform::Files>();
    };
    OpenBank();
    const int before = Gems();
    Play("clock 604800");  // Past the discount, so that every sale is of the same product.
    files().FailWritesTo("userData");
    Buy("900gems");
    Restart();

    OpenBank();
    files().FailWritesTo("userData");
    // The gems of the first attempt went with the failed save, but the payment was kept and is
    // offered again.
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(TextOf("900gems/Buy"), "Collect");
    // The panel has opened on this tile, the last of its row.
    Tap({"900gems/Buy", "900gems/Buy"});
    // Two taps give 1350 and not 2700: while the save keeps failing, the goods are not added a
    // second time.
    EXPECT_EQ(Gems(), before + 1350);
    EXPECT_EQ(TextOf("Info"), "Purchase Failed");

    files().StopFailing();
    Play("wait 0.1");
    // Once the save works the old payment is closed, so this is a new sale with its own sheet and
    // the one charge of this run.
    Buy("900gems");
    EXPECT_EQ(Gems(), before + 2 * 1350);
    EXPECT_EQ(Store().ChargeCount(), 1);
}

TEST_F(Purchases, GoodsAreGivenOnceWhenTheirSceneHasGoneOrTheirCelebrationBreaks) {
    OpenBank();
    const int before = Gems();
    TapBuy("27gems", platform::SheetAnswer::ConfirmLate);
    // Reloads the scenes while the payment is under way, so the scene that asked for it is gone
    // when the answer comes.
    MainMenu::RestartApplication();
    Play("gone WaitingScreen; until Play");
    EXPECT_EQ(Gems(), before + 27);

    Store().sheet.scripted = platform::SheetAnswer::Confirm;
    const auto breaks = [] { throw std::runtime_error("no such picture"); };
    // The grant itself does nothing; what is tested is the last argument, a celebration that
    // throws.
    Manager().BuyProductID("5gems", Granting(
                                        "5gems", [] {}, MainMenu::instance(), breaks));
    EXPECT_THROW(Play("wait 0.1"), driver::DriverError);
    // The payment was settled despite the exception, so the same goods cannot be collected again.
    EXPECT_FALSE(Manager().IsPaidFor("5gems"));
}

TEST_F(Purchases, OverlappingPurchasesReachTheirOwnCallersAndOneThatIsNotGrantedStaysPending) {
    Arrive();
    std::vector<std::string> granted;
    const auto buy = [&](const std::string& id, const std::string& expected) {
        // Expected is copied into the callback because a late payment runs it after this lambda
        // has returned.
        Manager().BuyProductID(id, Granting(expected, [&granted, expected] { granted.push_back(expected); }));
        Play("wait 0.2");
    };
    Store().sheet.scripted = platform::SheetAnswer::ConfirmLate;
    buy("5gems", "5gems");
    buy("5gems", "5gems");
    Store().sheet.scripted = platform::SheetAnswer::Confirm;
    buy("27gems", "27gems");
    // A payment that no caller waits for. It stays pending until the purchase of 130gems below
    // picks it up.
    Store().Pay(*Manager().GetProduct("130gems"));
    EXPECT_FALSE(CanTap("TopMenu/Jobs"));
    Play("gone WaitingScreen");
    // The store pays for 60gems but the grant expects 900gems, so nothing is given and the payment
    // waits for a caller that matches.
    buy("60gems", "900gems");
    EXPECT_EQ(TextOf("Info"), "Product Id Mismatch!");
    // The late answer for 5gems arrives after the prompt one for 27gems, and the repeated request
    // for 5gems adds no second entry.
    EXPECT_THAT(granted, testing::ElementsAre("27gems", "5gems"));

    buy("60gems", "60gems");
    buy("130gems", "130gems");
    buy("unknown", "unknown");
    EXPECT_THAT(granted, testing::ElementsAre("27gems", "5gems", "60gems", "130gems"));
    // One charge each for 5gems, 27gems, 130gems and 60gems. Collecting a pending payment costs
    // nothing, nor does the unknown id.
    EXPECT_EQ(Store().ChargeCount(), 4);
    EXPECT_EQ(Sent("purchase_failed").size(), 1u);
    EXPECT_TRUE(CanTap("TopMenu/Jobs"));
}

TEST_F(Purchases, AStoreThatIsSlowOrFailsToStartSaysSoAndBlocksNothing) {
    options.game.settings.Set("store.behaviour", "stall");
    options.game.settings.Set("store.failure", "AppNotKnown");
    OpenBank();
    // The tile's text while the store is still starting and has given no price.
    EXPECT_EQ(TextOf("5gems/Buy"), " $0");
    TapBuy("5gems");
    EXPECT_THAT(TextOf("Info"), HasSubstr("Not initialized"));

    // The start that was held up now fails, with the panel already open, so the tile has to change
    // in place.
    Store().start = {.fails = true};
    Play("wait 4");
    EXPECT_EQ(std::get<std::string>(Sent("in_app_initialization_failed").at(0).at(0).value), "AppNotKnown");
    EXPECT_EQ(TextOf("5gems/Buy"), "Unavailable");
    Play("tap 5gems/Buy; tap 5gems/Buy; until NoPlayServicesPopup/Ok");
    ExpectTextsFit();
    Tap({"NoPlayServicesPopup/Ok", "InAppPanel/Close"});
    Play("until TopMenu/Jobs 2");
}

TEST_F(Purchases, ARepeatedIdIsSkipped) {
    GetDriver();
    Manager().InitializePurchasing({"5gems", "27gems", "5gems"});
    Play("wait 0.1");
    EXPECT_EQ(Manager().GetProduct("27gems")->priceText, "$2.99");
}

TEST_F(Purchases, ATileIsDiscountedOnceAndGivesItsWholeContentsEachTime) {
    OpenBank();
    Global<Lives>().AddFreeUnlimitedLives(30);
    const int gems = Gems();
    const int coins = Global<Wallet>().TotalCoin();
    const int boosters = Stock(BoostType::BurnProofer);
    // Seven days are 168 hours, and a moment of them has already passed.
    EXPECT_THAT(TextOf("SaleTag/Timer"), testing::StartsWith("167:59:"));
    EXPECT_EQ(TextOf("bestchefpack/Buy"), "$27.99");
    EXPECT_EQ(TextOf("bestchefpack/FormerPrice"), "$39.99");

    Buy("bestchefpack");
    // The discount is used up by one sale: the former price of $39.99 is now the price asked, and
    // the contents stay the same.
    EXPECT_EQ(TextOf("bestchefpack/Buy"), "$39.99");
    EXPECT_EQ(TextOf("bestchefpack/FormerPrice"), "$59.99");
    Buy("bestchefpack");
    EXPECT_EQ(Gems(), gems + 2 * 420);
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 2 * 15'000);
    EXPECT_EQ(Stock(BoostType::BurnProofer), boosters + 2 * 8);
    // Rounded up because seconds have run off since the grants. The 30 free minutes given above
    // must be added to, not replaced.
    EXPECT_EQ(std::chrono::ceil<std::chrono::minutes>(Global<Lives>().UnlimitedLivesLeft()), 24h + 30min);

    // 604800 seconds are the whole sale, and the extra second lets the panel notice its end.
    Play("clock 604800; wait 1.1");
    EXPECT_FALSE(IsShown("SaleTag"));
    for (const BestOffer& offer : ReadBestOffers()) {
        const StoreProduct* normal = Manager().GetProduct(offer.productSku);
        const StoreProduct* discounted = Manager().GetProduct(offer.productSkuDiscounted);
        // Stops here when a product is missing, as both pointers are followed below.
        ASSERT_TRUE(normal && discounted && discounted->availableToPurchase) << offer.productSku;
        EXPECT_LT(discounted->price, normal->price);
        EXPECT_EQ(TextOf(offer.productSku + "/Buy"), normal->priceText);
    }
}

TEST_F(Purchases, EveryRequestForThePanelGetsItsCloseCallbackOnceHoweverThePanelGoes) {
    Arrive();
    int closed = 0;
    const auto request = [&](InAppPanelTab tab) {
        GetEvent<OpenInAppPanelEvent>().InvokeForGlobal({tab, [&] { ++closed; }});
    };
    // Two requests with no frame between them: the second decides the page, one panel opens, and
    // both callbacks are kept for its closing.
    request(InAppPanelTab::Gems);
    request(InAppPanelTab::Boosts);
    Play("wait 1");
    EXPECT_TRUE(IsShown("BoostsPage"));
    EXPECT_EQ(driver::FindShown("InAppPanel").size(), 1u);
    ExpectTextsFit();
    EXPECT_EQ(closed, 0);
    Tap({"InAppPanel/Close", "NewAdCanvas/Close"});
    EXPECT_EQ(closed, 2);

    request(InAppPanelTab::Gems);
    Tap("InAppPanel/Close");
    // Two from before and one from this panel; the earlier callbacks must not run again.
    EXPECT_EQ(closed, 3);

    request(InAppPanelTab::Gems);
    // Removes the panel without its Close button, and the callback is still owed.
    Global<AppFacade>().CurrentPopupManager()->RemoveAll(true);
    Play("wait 1");
    EXPECT_EQ(closed, 4);
}

TEST_F(Purchases, ALevelWaitsForThePanelAndGemsBoughtThereContinueIt) {
    Open(kAllBoosters);
    AwaitPlay();
    Global<Wallet>().SetTotalGems(0);
    Give(BoostType::ServeAll, -100);
    // With no gems and no stock the booster cannot be used, so the tap opens the panel instead.
    Tap("ServeAll");
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::All);
    Tap("InAppPanel/Close");
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);

    AwaitLoss();
    Tap("FirstFailBoostUi/Continue");
    Buy("27gems");
    Tap({"InAppPanel/Close", "FirstFailBoostUi/Continue"});
    AwaitPlay();
    // The balance started from 0 and 27 were bought, so less than 27 shows that going on was paid
    // for in gems.
    EXPECT_LT(Gems(), 27);
}

TEST_F(Purchases, TheNoAdsOfferOpensByItselfOnceAndItsPurchaseEndsInterstitialsButNotVideos) {
    options.savedValues.clear();
    showsInterstitials = true;
    Arrive(1);
    EXPECT_FALSE(IsShown("NoAds"));
    Open(kTimedCoins);
    Play("autoplay; until GoalAchieveUI/Continue; wait 3; tap GoalAchieveUI/Continue; until NoAdsOfferPopup/Close");
    ExpectTextsFit();
    Tap({"Normal/Buy", "StoreSheet/Cancel", "NoAdsOfferPopup/Close"});
    // Asks for the offer again as the game would; having opened once by itself, it must stay
    // closed.
    NoAdsOfferCheck();
    EXPECT_FALSE(IsShown("NoAdsOfferPopup"));
    EXPECT_FALSE(Global<AdManager>().NoAdsActive());

    const int gems = Gems();
    const int boosters = Stock(BoostType::SecondChance);
    Tap({"NoAds", "Bonus/Buy", "StoreSheet/Confirm"});
    EXPECT_FALSE(IsShown("NoAds"));
    EXPECT_EQ(Gems(), gems + 30);
    EXPECT_EQ(Stock(BoostType::SecondChance), boosters + 1);
    bool wentOn = false;
    Global<AdManager>().ShowInterstitialAd([&] { wentOn = true; }, {});
    // No frame is played in between, so the callback must run within the call, with no advert
    // before it.
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(Global<AdManager>().IsRewardedAdsReady());
}

TEST_F(Purchases, TheNoAdsOfferClosesWhenItRunsOutAndAPurchaseUnderWayStillCounts) {
    Arrive();
    // The lobby may open the tablet on its tasks meanwhile.
    TapAndAnswer({"NoAds", "Normal/Buy"}, platform::SheetAnswer::ConfirmLate);
    // 259200 seconds are three days, enough for the offer to run out while the late payment is
    // still awaited.
    Play("clock 259200; gone NoAdsOfferPopup 2; gone WaitingScreen; journey 0; until TopMenu/Jobs");
    EXPECT_TRUE(Global<AdManager>().NoAdsActive());
    EXPECT_FALSE(IsShown("NoAds"));
}

}  // namespace
}  // namespace vantorel
