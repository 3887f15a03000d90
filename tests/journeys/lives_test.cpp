/*
 * Plays the game through its own interface to check the ways back from zero lives: gems, a video,
 * a paid pack, a share and waiting. Each test calls RunOut, which leaves HeartPanel open, then
 * acts on that panel and reads the result from its texts and from the Lives and Wallet globals.
 * Several end with ExpectBackInPlay, which proves the lives by starting a level with them.
 */
#include <algorithm>

#include "core/save/save_keys.h"
#include "driver/inspect.h"
#include "monetization/lives/lives_offers.h"
#include "monetization/purchases/purchaser.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

class LivesPanel : public MoneyJourney {
protected:
    /// Tries to play with no life left.
    void RunOut() {
        Arrive();
        SetLives(0);
        Tap({"TopMenu/Jobs", "CookNow"});
        Play("until HeartPanel/Close");
    }

    void ExpectBackInPlay() {
        Tap({"HeartPanel/Close", "TopMenu/Jobs", "CookNow", "TaskDetailsUI/Play"});
        AwaitPlay();
    }

    // The tap has to play the whole video by itself, so a scripted advert answer must be set
    // first. Otherwise the count is read with the advert still open.
    bool WatchForALife() {
        const int lives = Global<Lives>().Count();
        Tap("HeartPanel/Video");
        return Global<Lives>().Count() > lives;
    }
};

TEST_F(LivesPanel, ARefillCostsItsGemsOnceAndWithTooFewLeadsThroughTheBank) {
    RunOut();
    ExpectTextsFit();
    EXPECT_EQ(TextOf("HeartPanel/Count"), "0 of 5 left");
    Global<Wallet>().SetTotalGems(9);
    // With 9 gems the first Refill opens the bank. Buying 5 makes 14, and the second Refill takes
    // 10 and leaves 4.
    Tap({"Refill", "5gems/Buy", "StoreSheet/Confirm", "InAppPanel/Close", "Refill"});
    EXPECT_FALSE(CanTap("HeartPanel/Close"));
    Global<Wallet>().SetTotalGems(Gems() + 20);
    // The lives are already paid for, so this tap must cost nothing: 4 + 20 stays 24.
    Tap("Refill");
    EXPECT_EQ(Gems(), 24);
    EXPECT_EQ(TextOf("HeartPanel/Count"), "5");
    ExpectBackInPlay();
}

TEST_F(LivesPanel, QuittingDuringTheRefillKeepsTheLives) {
    RunOut();
    Global<Wallet>().SetTotalGems(10);
    Tap("Refill");
    // The restart follows the tap at once, so payment and lives must both be saved by then.
    Restart();
    Play("until Play");
    EXPECT_EQ(std::pair(Global<Lives>().Count(), Gems()), std::pair(5, 0));
}

TEST_F(LivesPanel, AVideoGivesOneLifeAndASkippedOneNone) {
    RunOut();
    Tap({"HeartPanel/Video", "Advert/Skip"});
    EXPECT_EQ(Global<Lives>().Count(), 0);
    Tap({"HeartPanel/Video", "Advert/Close"});
    EXPECT_EQ(Global<Lives>().Count(), 1);
    ExpectBackInPlay();
}

TEST_F(LivesPanel, VideosAreLimitedPerPeriodAndNeverGiveASixthLife) {
    RunOut();
    Purchaser::SetBoughtAnything(true);
    SetLives(4);
    Tap("HeartPanel/Video");
    // The fifth life arrives while the advert is open, so the reward must not raise the saved
    // count to 6.
    SetLives(5);
    Tap("Advert/Close");
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::ConstantHearts), 5);

    Adverts().videoScreen.scripted = platform::AdViewing::WatchedToEnd;
    SetLives(0);
    EXPECT_TRUE(WatchForALife());
    // After 14000 seconds one more video pays and the next does not. Another 400 make 14400, four
    // hours, and two in a row pay again.
    Play("clock 14000");
    SetLives(0);
    EXPECT_TRUE(WatchForALife());
    EXPECT_FALSE(WatchForALife());
    Play("clock 400; wait 1.1");
    EXPECT_TRUE(WatchForALife());
    EXPECT_TRUE(WatchForALife());
}

TEST_F(LivesPanel, ThePackFollowsThePlayersLevelsAndPaymentsUntilTheChefTakesItsPlace) {
    RunOut();
    const int gems = Gems();
    TapAndAnswer({"Pack/Buy"}, platform::SheetAnswer::Decline);
    EXPECT_EQ(Global<Lives>().Count(), 0);
    EXPECT_EQ(TextOf("Pack/Buy"), "$1.99");
    Tap({"Pack/Buy", "StoreSheet/Confirm"});
    EXPECT_EQ(TextOf("Pack/Buy"), "$2.99");
    Tap({"Pack/Buy", "StoreSheet/Confirm"});
    EXPECT_FALSE(IsShown("Pack/Buy"));
    ExpectTextsFit();
    // The two packs bring 10 and 20 gems, then one and two hours of unlimited lives.
    EXPECT_EQ(Gems(), gems + 10 + 20);
    EXPECT_NEAR(TotalHours(Global<Lives>().UnlimitedLivesLeft()), 1 + 2, 0.01);
    ExpectBackInPlay();

    // The levels sit on the edges: 101 is the first of its range, 500 the last, and 501 falls to
    // the open-ended pack.
    for (const auto& [levels, sku] : {std::pair{101, "livespack_p_level_101_200"},
                                      {500, "livespack_p_level_301_500"},
                                      {501, "livespack_p_level_501_plus"}}) {
        GPrefs::SetInt("TotalLevelNumberPlayed", levels);
        EXPECT_EQ(CurrentLivesPack().value().productSku, sku);
    }
}

TEST_F(LivesPanel, OnlyAShareWithoutAPostIdRefills) {
    RunOut();
    Tap("HeartPanel/Share");
    ExpectTextsFit();
    Tap("ShareSheet/Cancel");
    EXPECT_EQ(Global<Lives>().Count(), 0);
    // A real network fails or posts by itself; the local one is told to.
    for (const platform::ShareAnswer answer : {platform::ShareAnswer::Fail, platform::ShareAnswer::ShareWithPostId}) {
        Sharing().dialog.scripted = answer;
        Tap("HeartPanel/Share");
        Play("wait 0.5");
        // A scripted answer left in place would also settle the last share, which needs the sheet
        // open for its Confirm.
        Sharing().dialog.scripted.reset();
        EXPECT_EQ(Global<Lives>().Count(), 0) << static_cast<int>(answer);
    }
    Tap({"HeartPanel/Share", "ShareSheet/Confirm"});
    EXPECT_EQ(Global<Lives>().Count(), 5);
    ExpectBackInPlay();
}

TEST_F(LivesPanel, TheStoreAndShareSheetsOfferWhatARealSheetDoesAndTheirTestAnswersOnlyInADebugBuild) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        if (debug) {
            options.game.settings.Set("debug", "true");
            Restart();
        }
        RunOut();
        Tap("Pack/Buy");
        EXPECT_EQ(TextOf("StoreSheet/Cancel"), "Cancel");
        EXPECT_EQ(TextOf("StoreSheet/Confirm"), "Buy");
        EXPECT_TRUE(std::ranges::any_of(driver::ShownTexts(), [](const driver::ShownText& shown) {
            return shown.text.find("Nothing is charged") != std::string::npos;
        }));
        EXPECT_EQ(IsShown("StoreSheet/Decline"), debug);
        EXPECT_EQ(IsShown("StoreSheet/Late"), debug);
        ExpectTextsFit();
        Tap({"StoreSheet/Cancel", "HeartPanel/Share"});
        EXPECT_TRUE(IsShown("ShareSheet/Confirm"));
        EXPECT_EQ(IsShown("ShareSheet/Fail"), debug);
        EXPECT_EQ(IsShown("ShareSheet/Post"), debug);
        ExpectTextsFit();
        Tap("ShareSheet/Cancel");
    }
}

TEST_F(LivesPanel, WaitingBringsALifeBack) {
    RunOut();
    // The jump and the wait make 1802 seconds, just past half an hour, so the open panel must show
    // the new life.
    Play("clock 1795");
    Global<Lives>().RefreshHeart();
    Play("wait 7");
    EXPECT_EQ(TextOf("HeartPanel/Count"), "1 of 5 left");
    ExpectBackInPlay();
}

}  // namespace
}  // namespace vantorel
