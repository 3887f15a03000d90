/*
 * Plays the weekend deal through the lobby: a panel of four steps with three cards each, bought or
 * taken in order between Saturday and Monday. The tests move the game's clock to reach the
 * weekend, tap cards and answer the store's sheet, then compare the wallet and boosters with the
 * step and pack numbers that the service holds. That progress lives in a saved state, which some
 * tests write themselves and reload with RestoreState. The opener, which decides when the panel
 * shows by itself, and the timer's text are checked as well.
 */
#include "core/popups/base_popup.h"
#include "core/save/gprefs.h"
#include "core/wallet/boosts_ingame_data.h"
#include "driver/inspect.h"
#include "engine/ui/button.h"
#include "monetization/purchase_deal/purchase_deals_service.h"
#include "monetization/weekend_deal/weekend_deal_panel.h"
#include "monetization/weekend_deal/weekend_deals_service.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using platform::SheetAnswer;

/// From the journeys' Wednesday noon to Saturday at ten.
constexpr auto kToSaturday = 2 * 24h + 22h;
// Counted from Saturday at ten, this lands on Monday at ten, ten hours after the deal has ended at
// midnight.
constexpr auto kToMonday = 2 * 24h;
/// Past the wins after which the lobby shows its tasks by itself.
constexpr int kLevel = 8;

class WeekendJourney : public MoneyJourney {
protected:
    /// In the lobby on a Saturday morning, with the panel that opened by itself closed again.
    void ArriveOnSaturday() {
        Arrive(kLevel);
        MoveClock(kToSaturday);
        Play("until SuperDealController/Open 5");
    }
    // The jump is followed by 1.5 seconds of play, so that the lobby reacts to the new time before
    // a test looks at it.
    void MoveClock(std::chrono::seconds span) { Play(fmt::format("clock {}; wait 1.5", span.count())); }
    static const WeekendDealsService& Weekend() { return Global<WeekendDealsService>(); }
    static int Coins() { return Global<Wallet>().TotalCoin(); }
    static int Boosters(BoostType type) { return Global<BoostsIngameData>().GetBoostAmount(type); }
    static bool Interactable(std::string_view name) {
        // A name that is not on screen fails at at(0), so this tells a disabled button from a
        // missing one.
        return driver::FindShown(name).at(0)->Require<Button>().IsInteractable();
    }
    static std::string Card(int step, int card) { return fmt::format("SuperDealPanel/Step{}/Card{}", step, card); }
};

TEST_F(WeekendJourney, OnASaturdayEachCardPaysOnceFromLeftToRightAndTheNextStepFollows) {
    Arrive(kLevel);
    EXPECT_FALSE(IsShown("SuperDealController/Open")) << "closed on a Wednesday";
    MoveClock(kToSaturday);
    Play("until SuperDealController/Open 5");
    // Saturday at ten to Monday's midnight is 38 hours, or 1d 14h. The seconds already played take
    // it just below that, and the text rounds down to 1d 13h 59m.
    EXPECT_EQ(TextOf("SuperDealController/Timer"), "1d 13h 59m");
    Tap("SuperDealController/Open");
    Play("until " + Card(1, 1) + "/Front/Buy");
    ExpectTextsFit();
    EXPECT_EQ(TextOf("SuperDealPanel/TimeLeft/Timer"), "1d 13h 59m");
    EXPECT_EQ(TextOf(Card(1, 1) + "/Front/Buy"), "$0.99") << "sold as wkend_np_s1 to a player who never paid";
    EXPECT_EQ(TextOf(Card(1, 2) + "/Front/Buy"), "FREE");

    const int gems = Gems();
    const int coins = Coins();
    // Cards are taken from the left: a later one only points at the next.
    Tap(Card(1, 3) + "/Front/Buy");
    Play("wait 1");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Weekend().GetPackNumber(), 0);

    // Neither a cancel nor a failing store pays, and each leaves the card to buy.
    for (const SheetAnswer answer : {SheetAnswer::Cancel, SheetAnswer::Decline}) {
        TapAndAnswer({Card(1, 1) + "/Front/Buy"}, answer);
        Play("gone StoreSheet 5; wait 1");
        EXPECT_EQ(Gems(), gems);
        EXPECT_EQ(Weekend().GetPackNumber(), 0);
    }
    const int serveAll = Boosters(BoostType::ServeAll);
    Tap({Card(1, 1) + "/Front/Buy", "StoreSheet/Confirm"});
    Play("gone StoreSheet 5; wait 4");
    EXPECT_EQ(Gems(), gems + 20);
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(Boosters(BoostType::ServeAll), serveAll + 1);
    EXPECT_TRUE(Global<Lives>().HasUnlimitedLives());
    // The pack number counts the cards taken in this step, so 1 makes the second card the next
    // one.
    EXPECT_EQ(Weekend().GetPackNumber(), 1);
    EXPECT_FALSE(IsShown(Card(1, 1) + "/Front")) << "a taken card shows its back";

    Tap(Card(1, 2) + "/Front/Buy");
    Play("wait 1");
    // The second card adds 200 coins to the 1000 of the first.
    EXPECT_EQ(Coins(), coins + 1200);
    EXPECT_FALSE(CanTap(Card(1, 2) + "/Front/Buy"));
    Tap(Card(1, 3) + "/Front/Buy");
    // The service moves to step 2 with the tap itself, while the panel goes on showing step 1 for
    // a while.
    EXPECT_EQ(Weekend().GetStepNumber(), 2);
    // While the step changes its cards take no taps, and the next step comes after three seconds.
    EXPECT_FALSE(Interactable("SuperDealPanel/Close"));
    Play("wait 1.5");
    EXPECT_TRUE(IsShown("SuperDealPanel/Step1"));
    Play("until " + Card(2, 1) + "/Front/Buy 3");
    EXPECT_FALSE(IsShown("SuperDealPanel/Step1"));
    EXPECT_EQ(TextOf("SuperDealPanel/StepOf"), "Step 2 of 4");
    EXPECT_EQ(TextOf(Card(2, 1) + "/Front/Buy"), "$3.99") << "sold as wkend_p_s2 to a player who has paid";
    // The bought card gave 20 gems, and the two free ones give 3 between them.
    EXPECT_EQ(Gems(), gems + 20 + 3) << "each card paid once";

    // The progress is kept: reopened after a restart the panel shows the same step.
    Restart();
    Play("until MainMenu/Canvas/Play 60; tap MainMenu/Canvas/Play");
    Play("until " + Card(2, 1) + "/Front/Buy 60");
    Tap("SuperDealPanel/Close");
    Play("gone SuperDealPanel; until SuperDealController/Open");
    EXPECT_EQ(Weekend().GetStepNumber(), 2);

    Tap("SuperDealController/Open");
    // The panel is left open on purpose, so that the deal ends under it.
    MoveClock(kToMonday);
    EXPECT_FALSE(IsShown("SuperDealPanel")) << "the week's end takes the panel away";
    EXPECT_FALSE(IsShown("SuperDealController/Open")) << "gone on Monday";
    EXPECT_EQ(Weekend().GetStepNumber(), 1);
}

TEST_F(WeekendJourney, APaymentThatArrivesOnceThePanelHasGonePaysTheCardAndMovesTheStepOn) {
    ArriveOnSaturday();
    const int gems = Gems();
    // The late answer keeps the purchase pending, so the panel can be closed before the payment
    // arrives.
    TapAndAnswer({"SuperDealController/Open", Card(1, 1) + "/Front/Buy"}, SheetAnswer::ConfirmLate);
    // As the game would on its own: the panel goes while the store has not answered.
    driver::FindShown("SuperDealPanel").at(0)->Require<BasePopup>().CloseButtonClick();
    Play("gone SuperDealPanel; wait 8; gone WaitingScreen 10");
    EXPECT_EQ(Gems(), gems + 20);
    EXPECT_EQ(Weekend().GetPackNumber(), 1);
    Tap("SuperDealController/Open");
    Play("until " + Card(1, 2) + "/Front/Buy");
    EXPECT_FALSE(IsShown(Card(1, 1) + "/Front"));
    // Opening the panel again must not pay the card a second time.
    EXPECT_EQ(Gems(), gems + 20);
}

TEST_F(WeekendJourney, ThePanelOpensByItselfOnceARunAndAgainAfterMoreThanTenMinutesUnlessTheTimedDealIsOn) {
    ArriveOnSaturday();
    EXPECT_TRUE(Global<WeekendDealsPopupOpener>().ShouldShowPopup()) << "not queued yet in this run";
    Restart();
    Play("until MainMenu/Canvas/Play 60; tap MainMenu/Canvas/Play; until SuperDealPanel/Close 60");
    auto& opener = Global<WeekendDealsPopupOpener>();
    EXPECT_FALSE(opener.ShouldShowPopup());
    // Two seconds short of ten minutes leaves room for the 1.5 seconds that MoveClock plays after
    // the jump.
    MoveClock(10min - 2s);
    EXPECT_FALSE(opener.ShouldShowPopup());
    MoveClock(1min);
    EXPECT_TRUE(opener.ShouldShowPopup());

    // The ten minutes are over by now, so an active timed deal with an hour left is the one thing
    // that can hold the opener back.
    PurchaseDealStateData offer{
        .state = PurchaseDealsState::Active, .packId = "starter_2", .currentPackTimeoutTime = Now() + 1h};
    GPrefs::SetString(PurchaseDealsService::kStateKey, offer.ToJson());
    // The service holds its state in memory, so the text written to the save counts once it is
    // restored.
    Global<PurchaseDealsService>().RestoreState();
    EXPECT_FALSE(opener.ShouldShowPopup());
}

TEST_F(WeekendJourney, ADamagedSavedStateIsKeptAsideAndTheWeekStartsAfresh) {
    // The date holds a word, which makes the state unreadable although its step number is well
    // formed.
    Set(WeekendDealsService::WeekendDealStateGPrefsKey, R"({"lastWeekendDate":{"value":"soon"},"stepNumber":3})");
    ArriveOnSaturday();
    EXPECT_EQ(GPrefs::GetString("WeekendDealState.damaged"), R"({"lastWeekendDate":{"value":"soon"},"stepNumber":3})");
    Tap("SuperDealController/Open");
    Play("until " + Card(1, 1) + "/Front/Buy");
    // Step 3 is not rescued from the damaged text: the whole state starts again from its default.
    EXPECT_EQ(TextOf("SuperDealPanel/StepOf"), "Step 1 of 4");
}

TEST_F(WeekendJourney, TheLastCardOfTheLastStepClosesThePanelAndTheButtonUntilTheNextWeekend) {
    ArriveOnSaturday();
    WeekendDealsState lastCard = WeekendDealsState::CreateDefault(Now(), std::chrono::Monday);
    lastCard.stepNumber = 4;
    // Two cards are taken, so the third card of step 4 is the last one left.
    lastCard.packNumber = 2;
    GPrefs::SetString(WeekendDealsService::WeekendDealStateGPrefsKey, lastCard.ToJson());
    Global<WeekendDealsService>().RestoreState();
    Tap("SuperDealController/Open");
    Tap(Card(4, 3) + "/Front/Buy");
    EXPECT_TRUE(Weekend().IsClaimed());
    Play("gone SuperDealPanel 3; wait 1.5");
    EXPECT_FALSE(IsShown("SuperDealController/Open"));
    // Seven days less two hours after Saturday at ten is about eight on the next Saturday, when
    // the deal is already open.
    MoveClock(std::chrono::days(7) - 2h);
    EXPECT_TRUE(IsShown("SuperDealController/Open")) << "open again on the next Saturday";
    EXPECT_EQ(Weekend().GetStepNumber(), 1);
}

// Days have no leading zero, hours and minutes have two digits, and seconds are dropped: 29h 9min
// is one day and 5 hours, shown as 1d 05h 09m.
TEST(SuperDealTimer, ShowsDaysHoursAndMinutes) {
    EXPECT_EQ(SuperDealTimerText(47h + 59min + 59s), "1d 23h 59m");
    EXPECT_EQ(SuperDealTimerText(29h + 9min), "1d 05h 09m");
    EXPECT_EQ(SuperDealTimerText(59s), "0d 00h 00m");
}

}  // namespace
}  // namespace vantorel
