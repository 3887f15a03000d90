/*
 * Checks that the piggy bank, the winning pots and the gifts of unlimited lives pay once, and not
 * for a skipped video or a refused payment. A test typically writes the offer's save, arrives in
 * the lobby, notes the wallet, then taps through the panel and compares the difference. In the
 * bank and the pots, a video or payment is credited as it ends, and the claim and flying coins
 * just show it, so several tests close, wait or restart in between. After a direct write to GPrefs
 * a panel is opened anew, so that it shows the changed state.
 */
#include "core/analytics/agreement_state.h"
#include "core/model/app_model.h"
#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/ui/elements.h"
#include "core/wallet/boosts_ingame_data.h"
#include "driver/inspect.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "lobby/offers/infinite_lives_box.h"
#include "monetization/piggy_bank/piggy_bank_state.h"
#include "monetization/winning_pot/winning_pot_state.h"
#include "platform/files.h"
#include "support/money_journey.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

constexpr int kPiggyBankLevel = 17;
constexpr int kPotLevel = 12;

class Offers : public MoneyJourney {
protected:
    // Closing the advert counts as having watched it to the end; the tests that break off tap
    // Advert/Skip instead.
    void Watch(std::string_view button) { Tap({button, "Advert/Close"}); }
    // Tells a greyed button from a live one. The button has to be on screen, since taking the
    // first match fails when there is none; use IsShown to ask whether it is there.
    static bool Interactable(std::string_view name) {
        return driver::FindShown(name).at(0)->Require<Button>().IsInteractable();
    }
};

TEST_F(Offers, APiggyBankStepIsCreditedWhenItsVideoEndsAndItsClaimOnlyFlies) {
    // 600 coins are below the first step at 750; the 200 from the lost level bring the bank to
    // 800, past it. The bar stops at 750/750 until that step is paid, then counts towards 1500.
    Set(SaveKeys::PiggyBank, "600");
    Open(kPiggyBankLevel);
    AwaitLoss();
    Play("tap FirstFailBoostUi/Close; until GoalFailedUI/Close 5; tap GoalFailedUI/Close");
    AwaitLobby();
    Play("journey 0; until PiggyBankButton/Open");
    EXPECT_EQ(piggy_bank::Coins(), 800) << "a lost level drops its coins in";
    EXPECT_TRUE(IsShown("PiggyBankButton/Collect"));
    EXPECT_EQ(TextOf("PiggyBankButton/Bar/Count"), "750/750") << "the first step's coins are in";
    ExpectUncovered("PiggyBankButton/Bar/Count");
    Tap("PiggyBankButton/Open");
    ExpectTextsFit();
    EXPECT_FALSE(Interactable("Step2/Watch")) << "a step out of reach shows its video greyed, not for the taking";
    EXPECT_FALSE(Interactable("PiggyBank/Filling/Buy"));
    // The star is there as soon as the video ends, before the claim; the 4 seconds after the claim
    // give its animation time to add a second one, which it must not.
    const int stars = Global<Wallet>().TotalStar();
    Watch("Step1/Watch");
    EXPECT_EQ(Global<Wallet>().TotalStar(), stars + 1);
    EXPECT_FALSE(IsShown("PiggyBankButton/Collect"));
    Tap("Step1/Claim");
    Play("wait 4");
    EXPECT_EQ(Global<Wallet>().TotalStar(), stars + 1);
    EXPECT_FALSE(IsShown("Step1/Watch"));

    Tap("PiggyBank/Close");
    EXPECT_EQ(TextOf("PiggyBankButton/Bar/Count"), "800/1500") << "on towards the next step";
    Tap("PiggyBankButton/Open");

    // A step watched and not claimed is done when the bank opens again.
    GPrefs::SetInt(SaveKeys::PiggyBank, 1600);
    Tap("PiggyBank/Close");
    Tap("PiggyBankButton/Open");
    Watch("Step2/Watch");
    Tap("PiggyBank/Close");
    Tap("PiggyBankButton/Open");
    EXPECT_FALSE(IsShown("Step2/Watch"));
    EXPECT_FALSE(IsShown("Step2/Claim"));
    EXPECT_TRUE(IsShown("Step2/Check"));
}

TEST_F(Offers, EachPiggyBankStepStandsWhereTheBarsFillReachesAsTheBankReachesItsValue) {
    Arrive(kPiggyBankLevel);
    const piggy_bank::Config config = piggy_bank::Config::Current();
    for (int step = 1; step <= piggy_bank::kSteps - 1; ++step) {
        SCOPED_TRACE(step);
        // Puts the bank exactly at the step's threshold, so the fill should end where the step
        // stands; the wait lets the bar settle before both are measured in world units. The last
        // step is left out.
        GPrefs::SetInt(SaveKeys::PiggyBank, config.Threshold(step));
        Tap("PiggyBankButton/Open");
        Play("wait 1.5");
        const float fillEnd = driver::FindShown("PiggyBank/Bar/Fill").at(0)->WorldRect().max.x;
        const float stepAt = driver::FindShown(fmt::format("PiggyBank/Step{}", step)).at(0)->WorldRect().Center().x;
        // Within a few design pixels.
        EXPECT_NEAR(fillEnd, stepAt, 0.05f);
        Tap("PiggyBank/Close");
    }
}

TEST_F(Offers, APiggyBankReadyToBuyShowsAClockOnlyOnceItsCountdownRuns) {
    // 2250 coins can be bought already but start no countdown; at 3750 the bank is full, and
    // opening it starts one.
    Set(SaveKeys::PiggyBank, "2250");
    Arrive(kPiggyBankLevel);
    Tap("PiggyBankButton/Open");
    EXPECT_TRUE(IsShown("PiggyBank/Ready/Buy"));
    EXPECT_FALSE(IsShown("PiggyBank/Ready/clock"));
    Tap("PiggyBank/Close");
    GPrefs::SetInt(SaveKeys::PiggyBank, 3750);
    Tap("PiggyBankButton/Open");
    EXPECT_TRUE(IsShown("PiggyBank/Ready/clock"));
    EXPECT_THAT(TextOf("PiggyBank/Ready/Timer"), testing::MatchesRegex("[0-9]+:[0-9]+:[0-9]+"));
}

TEST_F(Offers, AFullPiggyBankOpensByItselfAndItsCoinsArriveWithThePayment) {
    Set(SaveKeys::PiggyBank, "3750");
    Arrive(kPiggyBankLevel);
    EXPECT_TRUE(GPrefs::HasKey(piggy_bank::kLastOpenedKey));
    Tap("PiggyBankButton/Open");
    EXPECT_TRUE(GPrefs::HasKey(piggy_bank::kCompletedKey));
    ExpectTextsFit();
    const int coins = Global<Wallet>().TotalCoin();
    Tap({"PiggyBank/Ready/Buy", "StoreSheet/Confirm"});
    Play("gone PiggyBank 5");
    EXPECT_GE(Global<Wallet>().TotalCoin(), coins + 3750);
    EXPECT_EQ(piggy_bank::Coins(), 0);
    EXPECT_FALSE(GPrefs::HasKey(piggy_bank::kCompletedKey));
}

TEST_F(Offers, AnExpiredPiggyBankIsEmptiedWhenItOpensButNotWhileItsPurchaseIsUnderWay) {
    Arrive(kPiggyBankLevel);
    // Puts the bank into its countdown, which ends the given seconds from now; a negative number
    // means it has already ended. The step mark is there to show whether emptying clears it too.
    const auto expireIn = [](int coins, double seconds) {
        GPrefs::SetInt(SaveKeys::PiggyBank, coins);
        GPrefs::SetInt(piggy_bank::StepKey(5), 1);
        GPrefs::SetDateTime(piggy_bank::kCompletedKey, Now() + FromSeconds(seconds));
    };
    expireIn(3750, 60);
    const int coins = Global<Wallet>().TotalCoin();
    TapAndAnswer({"PiggyBankButton/Open", "PiggyBank/Ready/Buy"}, platform::SheetAnswer::ConfirmLate);
    // The clock jumps 120 seconds, past the end set 60 seconds ahead, while the late confirmation
    // is still pending. The bank must not be emptied under it, so the 3750 coins are paid.
    Play("clock 120; gone WaitingScreen 10; wait 1");
    EXPECT_GE(Global<Wallet>().TotalCoin(), coins + 3750);
    EXPECT_FALSE(IsShown("PiggyBank"));

    expireIn(2000, -1);
    Tap("PiggyBankButton/Open");
    Play("gone PiggyBank 5");
    EXPECT_EQ(piggy_bank::Coins(), 0);
    EXPECT_FALSE(GPrefs::HasKey(piggy_bank::StepKey(5)));
}

TEST_F(Offers, TheWinningPotsFreeVideoAndStorePotsPayOnceEachAndItsCountdownRunsInTheLobby) {
    Arrive(kPotLevel);
    EXPECT_EQ(GPrefs::GetInt(winning_pot::kTutorialKey), 1);
    const std::string start = TextOf("WinningPotButton/Timer");
    Play("wait 2");
    EXPECT_NE(TextOf("WinningPotButton/Timer"), start);
    Tap("WinningPotButton/Open");
    ExpectTextsFit();
    EXPECT_TRUE(Sent("bonus_pot_shows").empty()) << "the player declined analytics";
    // Consent counts at the moment the panel opens, so closing and opening it again after the
    // change sends the first event.
    AgreementStateHolder::SetState(AgreementState::Accepted);
    Tap({"WinningPot/Close", "WinningPotButton/Open"});
    EXPECT_EQ(Sent("bonus_pot_shows").size(), 1u);

    const int coins = Global<Wallet>().TotalCoin();
    Tap({"Pot1/Claim", "Pot1/Collect"});
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 100);
    Play("until DoublePrize/Watch 5");
    // The double dims the whole screen, not a rectangle within the pot's panel.
    const Rect shade = driver::FindShown("DoublePrize").at(0)->WorldRect();
    const Rect screen = ui::CanvasOf(*driver::FindShown("DoublePrize").at(0)).WorldRect();
    EXPECT_TRUE(shade.Contains(screen.min) && shade.Contains(screen.max));
    ExpectUncovered("DoublePrize/Watch/Caption");
    Tap({"DoublePrize/Watch", "Advert/Close"});
    // The first 100 coins came with the pot and the second 100 with the video, so the total stands
    // 200 higher; Collect and the flight after it add nothing.
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 200) << "doubled as the video ends";
    EXPECT_FALSE(IsShown("DoublePrize/NoThanks")) << "paid, the double can no longer be declined";
    Tap("DoublePrize/Collect");
    Play("gone DoublePrize 5; wait 1");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 200);

    const int gems = Gems();
    // The index moves on when the video ends, not at the claim. It counts from zero, so 2 means
    // that the third pot is next.
    Tap({"Pot2/Watch", "Advert/Close"});
    EXPECT_EQ(Gems(), gems + 3);
    EXPECT_EQ(GPrefs::GetInt(winning_pot::kIndexKey), 2);
    // Closed before the claim, the pot stays paid and the cycle moved on.
    Tap("WinningPot/Close");
    Tap("WinningPotButton/Open");
    EXPECT_TRUE(IsShown("Pot2/Done"));
    EXPECT_TRUE(Interactable("Pot3/Watch"));

    // Index 4 puts the fifth pot, the one sold in the store, next in turn without playing through
    // those before it.
    GPrefs::SetInt(winning_pot::kIndexKey, 4);
    Tap("WinningPot/Close");
    Tap("WinningPotButton/Open");
    const int before = Global<Wallet>().TotalCoin();
    TapAndAnswer({"Pot5/Buy"}, platform::SheetAnswer::Confirm);
    Play("wait 1");
    EXPECT_GE(Global<Wallet>().TotalCoin(), before + 1000);
    EXPECT_FALSE(GPrefs::HasKey(winning_pot::kResetKey));
    Tap("Pot5/Collect");
    Play("wait 4");
    EXPECT_EQ(TextOf("WinningPot/Timer"), "Completed");
    Tap("WinningPot/Close");
    EXPECT_FALSE(IsShown("WinningPotButton/Open"));
}

TEST_F(Offers, ANewCyclesStartsAtTheFirstPotWhenTheDayRunsOut) {
    Arrive(kPotLevel);
    Tap("WinningPotButton/Open");
    Tap({"Pot1/Claim", "Pot1/Collect"});
    Play("until DoublePrize/NoThanks 5; tap DoublePrize/NoThanks; wait 3");
    EXPECT_EQ(GPrefs::GetInt(winning_pot::kIndexKey), 1);
    // 86400 seconds are one day, enough to end the countdown, and the index returns to the first
    // pot.
    Play("clock 86400; wait 2");
    EXPECT_EQ(GPrefs::GetInt(winning_pot::kIndexKey), 0);
    EXPECT_TRUE(Interactable("Pot1/Claim"));
    EXPECT_FALSE(Interactable("Pot2/Watch"));
}

TEST_F(Offers, AFullPiggyBankPaysOnlyForAPaymentAndAStepOnlyForAVideoWatchedToTheEnd) {
    Set(SaveKeys::PiggyBank, "3750");
    Arrive(kPiggyBankLevel);
    Tap("PiggyBankButton/Open");
    const int coins = Global<Wallet>().TotalCoin();
    const int stars = Global<Wallet>().TotalStar();
    // Four ways of not earning it follow: a cancelled sheet, a declined payment, a skipped video
    // and no video to show.
    Tap({"PiggyBank/Ready/Buy", "StoreSheet/Cancel"});
    TapAndAnswer({"PiggyBank/Ready/Buy"}, platform::SheetAnswer::Decline);
    Play("gone WaitingScreen 10; wait 1");
    Tap({"Step1/Watch", "Advert/Skip"});
    Play("wait 1");
    // Both providers have to run dry, since the one can stand in for the other.
    Adverts().mediation.RunDry();
    Adverts().mobileAds.RunDry();
    Tap("Step1/Watch");
    Play("wait 1");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins);
    EXPECT_EQ(Global<Wallet>().TotalStar(), stars);
    EXPECT_EQ(piggy_bank::Coins(), 3750);
    EXPECT_TRUE(Interactable("Step1/Watch")) << "a video that did not end can be tried again";
    EXPECT_TRUE(IsShown("PiggyBank/Ready/Buy"));
    EXPECT_EQ(Store().ChargeCount(), 0);

    TapAndAnswer({"PiggyBank/Ready/Buy"}, platform::SheetAnswer::ConfirmLate);
    Play("gone WaitingScreen 10; wait 1");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 3750);
    EXPECT_EQ(piggy_bank::Coins(), 0);
    Play("gone PiggyBank 5; wait 3");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 3750) << "the flying coins only show it";
}

TEST_F(Offers, AStepVideoThatComesLateGivesNothingWhileItLoadsAndTheStepOnceItIsWatched) {
    // Both providers take a minute and a half to fill their first video.
    options.game.settings.Set("ads.mediation.behaviour", "90");
    options.game.settings.Set("ads.fallback.behaviour", "90");
    Set(SaveKeys::PiggyBank, "800");
    Arrive(kPiggyBankLevel);
    const int stars = Global<Wallet>().TotalStar();
    Tap({"PiggyBankButton/Open", "Step1/Watch"});
    // After one second neither provider has a video, so the tap must neither pay nor disable the
    // button. Another 100 seconds take the test past the 90 that a video needs.
    Play("wait 1");
    EXPECT_EQ(Global<Wallet>().TotalStar(), stars);
    EXPECT_TRUE(Interactable("Step1/Watch"));
    EXPECT_FALSE(IsShown("Advert"));
    Play("wait 100");
    Watch("Step1/Watch");
    Play("wait 1");
    EXPECT_EQ(Global<Wallet>().TotalStar(), stars + 1);
    EXPECT_FALSE(IsShown("Step1/Watch"));
}

TEST_F(Offers, QuittingWhileTheBanksCoinsFlyKeepsThemCreditedOnce) {
    Set(SaveKeys::PiggyBank, "3750");
    Arrive(kPiggyBankLevel);
    Tap("PiggyBankButton/Open");
    const int coins = Global<Wallet>().TotalCoin();
    // 0.3 seconds after the confirmation the coins are still flying, and the restart cuts that
    // flight short. The wallet already holds them and the bank is empty, so the next run has
    // nothing left to pay.
    Play("tap PiggyBank/Ready/Buy; until StoreSheet/Confirm; tap StoreSheet/Confirm; wait 0.3");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 3750);
    Restart();
    Play("until MainMenu/Canvas/Play 60; tap MainMenu/Canvas/Play; until Jobs 60; wait 2");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 3750);
    EXPECT_EQ(piggy_bank::Coins(), 0);
}

TEST_F(Offers, AVideoPotAndTheStorePotPayOnlyForAVideoWatchedToTheEndOrAPayment) {
    Arrive(kPotLevel);
    GPrefs::SetInt(winning_pot::kIndexKey, 1);
    Tap("WinningPotButton/Open");
    const int gems = Gems();
    Tap({"Pot2/Watch", "Advert/Skip"});
    Play("wait 1");
    // The failure is set on both providers so that neither can step in, and taken back before the
    // pot is checked for a new try.
    Adverts().mediation.failsToDisplay = Adverts().mobileAds.failsToDisplay = true;
    Tap("Pot2/Watch");
    Play("wait 1");
    Adverts().mediation.failsToDisplay = Adverts().mobileAds.failsToDisplay = false;
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(GPrefs::GetInt(winning_pot::kIndexKey), 1);
    EXPECT_TRUE(Interactable("Pot2/Watch")) << "a video that did not end can be tried again";

    GPrefs::SetInt(winning_pot::kIndexKey, 4);
    Tap("WinningPot/Close");
    Tap("WinningPotButton/Open");
    const int coins = Global<Wallet>().TotalCoin();
    Tap({"Pot5/Buy", "StoreSheet/Cancel"});
    TapAndAnswer({"Pot5/Buy"}, platform::SheetAnswer::Decline);
    Play("gone WaitingScreen 10; wait 1");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(GPrefs::GetInt(winning_pot::kIndexKey), 4);
    EXPECT_TRUE(Interactable("Pot5/Buy"));

    TapAndAnswer({"Pot5/Buy"}, platform::SheetAnswer::ConfirmLate);
    Play("gone WaitingScreen 10; wait 1");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 1000);
    EXPECT_EQ(Gems(), gems + 20);
    EXPECT_FALSE(CanTap("Pot5/Buy")) << "a pot that is paid for is not sold twice";
    // The restart falls between payment and claim, where a reward given at the claim would either
    // be lost or be paid again.
    Restart();
    Play("until MainMenu/Canvas/Play 60; tap MainMenu/Canvas/Play; until Jobs 60; wait 2");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 1000) << "quitting before the claim credits nothing more";
    EXPECT_EQ(Gems(), gems + 20);
}

TEST_F(Offers, TheBoxOfUnlimitedLivesGivesItsTablesMinutesOnItsFirstTapAndClosesOnTheNext) {
    Arrive(kPotLevel);
    // The lobby reads the value of its hour, the first; a length without a picture of its own shows none.
    const struct {
        const char* value;
        double minutes;
        const char* picture;
    } cases[] = {{"60", 60, "duration_1Hour"}, {"120", 120, "duration_2Hours"}, {"90", 90, nullptr}};
    for (const auto& [value, minutes, picture] : cases) {
        SCOPED_TRACE(value);
        Global<AppModel>().GeneralCsv.GeneralData.Data["InfiniteLifeMinutes_Hour1"] = value;
        OpenPopup<InfiniteLivesForUsersPopup>(PopupOpenMode::Replace);
        Play("until TapToContinue; wait 0.5");
        ExpectTextsFit();
        // Lives left over from the earlier boxes add up, so the gift is measured as a difference.
        // The tolerance of 0.1 minutes, or 6 seconds, covers the time that passes in the waits.
        const TimeSpan before = Global<Lives>().UnlimitedLivesLeft();
        Play("tap TapToContinue; wait 1");
        EXPECT_NEAR(TotalMinutes(Global<Lives>().UnlimitedLivesLeft() - before), minutes, 0.1)
            << "with the opening tap";
        for (const char* name : {"duration_15Mins", "duration_1Hour", "duration_2Hours", "duration_6Hours"}) {
            // The null check comes first because a string_view must not be built from a null
            // pointer; for 90 minutes it makes each of the four pictures expected absent.
            EXPECT_EQ(IsShown(name), picture && std::string_view(name) == picture) << name;
        }
        Play("wait 1.5");
        Play("wait 1; tap TapToContinue; gone InfiniteLivesForUsersPopup 3");
        EXPECT_NEAR(TotalMinutes(Global<Lives>().UnlimitedLivesLeft() - before), minutes, 0.1) << "once a box";
    }
}

TEST_F(Offers, TheMenusVideoOfUnlimitedLivesGivesThemOnlyWhenItIsWatchedToTheEndAndOnce) {
    Play("until PlayWithLives");
    Tap({"PlayWithLives", "Advert/Skip"});
    Adverts().mediation.failsToDisplay = Adverts().mobileAds.failsToDisplay = true;
    Play("until PlayWithLives; tap PlayWithLives; wait 1");
    Adverts().mediation.failsToDisplay = Adverts().mobileAds.failsToDisplay = false;
    EXPECT_EQ(Global<Lives>().UnlimitedLivesLeft(), TimeSpan::zero());
    Play("wait 3");
    Watch("PlayWithLives");
    // The lives may come a moment after the advert closes, so wait for them; the further 2 seconds
    // would let a second gift bring 15 minutes to 30.
    Await([] { return Global<Lives>().UnlimitedLivesLeft() > TimeSpan::zero(); });
    Play("wait 2");
    EXPECT_NEAR(TotalMinutes(Global<Lives>().UnlimitedLivesLeft()), 15, 0.1);
}

TEST_F(Offers, TheMenusUnlimitedLivesButtonShowsHowLongTheyLast) {
    const struct {
        const char* remote;
        const char* sprite;
    } cases[] = {{"30m", "bank/lives_30"}, {"1h", "bank/lives_60"}, {"2h", "ui/heart_infinite"}};
    for (const auto& [remote, sprite] : cases) {
        SCOPED_TRACE(remote);
        // The remote value has to be on disk before the restart, for the game to pick it up as it
        // starts. The doubled braces are the format's way to write single ones, giving
        // {"KTV508_play": "30m"} in the first round.
        platform::DiskFiles(folder.Path())
            .Write("remote_config.json", fmt::format(R"({{"KTV508_play": "{}"}})", remote));
        Restart();
        Play("until PlayWithLives");
        EXPECT_EQ(driver::FindShown("PlayWithLives/LivesTime").at(0)->Require<Image>().GetSprite(), Sprite(sprite));
    }
}

}  // namespace
}  // namespace vantorel
