#include "core/model/app_model.h"
#include "core/save/gprefs.h"
#include "monetization/deals/purchase_deal_popup.h"
#include "monetization/deals/purchase_deals_service.h"
#include "monetization/purchases/in_app_manager.h"
#include "monetization/purchases/product_ids.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

using PackState = PurchaseDealStateData::PackState;

class DealJourney : public MoneyJourney {
protected:
    static const PurchaseDealStateData& Deal() { return Global<PurchaseDealsService>().State(); }
    void StartAgain() {
        Restart();
        Play("until MainMenu/Canvas/Play 60; tap MainMenu/Canvas/Play");
    }
};

TEST_F(DealJourney, TheSixteenthWinBringsADealThatIsBoughtAndCreditedOnceAndTheNextFollowsAtMidnight) {
    Play("journey 15");
    EXPECT_FALSE(IsShown("PurchaseDealOffer/PurchaseDeal"));
    Play("journey 16");
    EXPECT_EQ(Deal().packId, "welcomepack");

    StartAgain();
    Play("until PurchaseDealPopup 60; wait 1");
    ExpectTextsFit();
    // Queued once in this run, it comes again by itself only after more than 15 whole minutes.
    auto& opener = Global<PurchaseDealPopupOpener>();
    EXPECT_FALSE(opener.ShouldShowPopup());
    Play("clock 900");
    EXPECT_FALSE(opener.ShouldShowPopup());
    Play("clock 60");
    EXPECT_TRUE(opener.ShouldShowPopup());
    EXPECT_EQ(TextOf("PurchaseDealPopup/Buy"), "$1.99");
    EXPECT_EQ(TextOf("PurchaseDealPopup/OldPrice"), "$9.95");
    const int gems = Gems();
    Tap({"PurchaseDealPopup/Buy", "StoreSheet/Confirm"});
    Play("until DealShowcasePopup/Collect; wait 1");
    EXPECT_EQ(Gems(), gems + 40) << "credited before the showcase is collected";
    EXPECT_EQ(Deal().currentPackState, PackState::Purchased);
    Tap("DealShowcasePopup/Collect");
    Play("gone PurchaseDealPopup; wait 3");
    EXPECT_FALSE(IsShown("PurchaseDealOffer/PurchaseDeal"));

    StartAgain();
    Play("until Jobs 60; wait 2");
    EXPECT_EQ(Gems(), gems + 40);
    EXPECT_FALSE(IsShown("PurchaseDealPopup"));
    const double toMidnight = TotalSeconds(Today() + std::chrono::days(1) - Now());
    Play(fmt::format("clock {}; wait 2", toMidnight + 1));
    EXPECT_EQ(Deal().packId, "starter_1");
    Play("until PurchaseDealOffer/PurchaseDeal");
    EXPECT_EQ(TextOf("PurchaseDealOffer/Timer").substr(0, 3), "23:");
    Tap("PurchaseDealOffer/PurchaseDeal");
    Play("until PurchaseDealPopup/Buy");
    EXPECT_EQ(TextOf("PurchaseDealPopup/Buy"), "$1.99");
}

TEST_F(DealJourney, APackThatRunsOutWhileItIsBoughtIsStillSoldAndCredited) {
    Arrive(kTimedCoins);
    PurchaseDealStateData offer{.state = PurchaseDealsState::Active,
                                .packId = "starter_2",
                                .currentPackTimeoutTime = Now() + std::chrono::seconds(4)};
    GPrefs::SetString(PurchaseDealsService::kStateKey, offer.ToJson());
    Global<PurchaseDealsService>().RestoreState();
    Tap({"PurchaseDealOffer/PurchaseDeal", "PurchaseDealPopup/Buy"});
    const int gems = Gems();
    Play("until StoreSheet/Confirm; wait 5");
    EXPECT_EQ(Deal().currentPackState, PackState::TimedOut);
    EXPECT_TRUE(IsShown("PurchaseDealPopup"));
    Tap("StoreSheet/Confirm");
    Play("until DealShowcasePopup/Collect");
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_EQ(Deal().currentPackState, PackState::Purchased);
    Tap("DealShowcasePopup/Collect");
    Play("gone PurchaseDealPopup");
}

TEST_F(DealJourney, EveryDealIsRegisteredOnceAndPricedByTheStore) {
    Arrive(kTimedCoins);
    const std::vector<std::string> ids = AllProductIds();
    for (const std::string& sku : Global<AppModel>().GeneralCsv.Table<PurchaseDealsModel>().GetPacksSKUs()) {
        EXPECT_EQ(std::ranges::count(ids, sku), 1) << sku;
        const platform::StoreProduct* product = Global<InAppManager>().GetProduct(sku);
        EXPECT_TRUE(product && product->availableToPurchase) << sku;
    }
}

}  // namespace
}  // namespace vantorel
