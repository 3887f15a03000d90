/*
 * Moves a test clock through weekends and checks when the weekend deal opens, closes and starts
 * afresh, what its cards pay and which pack tables the parser refuses. Start hands the fixture's
 * clock provider to the service, and Tick advances the time and then calls Update, whose events
 * gather in `updates`. The card tests go through CurrentCard and TakeCard, which move the
 * service's step and pack numbers and credit the shared wallet and lives. Saved progress sits in
 * GPrefs under "WeekendDealState".
 */
#include <gmock/gmock.h>

#include "core/events/core_events.h"
#include "core/model/general_csv.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "engine/assets/asset_files.h"
#include "monetization/purchases/purchaser.h"
#include "monetization/weekend_deal/weekend_deal_steps.h"
#include "monetization/weekend_deal/weekend_deals_service.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using weekend_deal::Taken;

/// Friday 6 March 2026, one second before the deal of that week opens.
constexpr auto kFridayNight = sys_days(2026y / March / 6) + 23h + 59min + 59s;

class WeekendDeals : public ModelTest {
protected:
    WeekendDeals() {
        Clock().Set(platform::UtcTime(kFridayNight));
        GetEvent<WeekendDealsUpdatedEvent>().Subscribe(
            &listener, [this](const WeekendDealUpdateEventData& data) { updates.push_back(data); });
    }

    WeekendDealsService& Service() { return Global<WeekendDealsService>(); }
    void Start() { Service().Init(clock); }
    // A long span is one jump followed by one Update, so the service must work out the week from
    // the new time alone, with no updates for the days between.
    void Tick(seconds span = 1s) {
        Clock().Advance(static_cast<double>(span.count()));
        Service().Update();
    }

    DateTimeProvider clock;
    Owner listener;
    std::vector<WeekendDealUpdateEventData> updates;
};

TEST_F(WeekendDeals, TheDealIsOpenForTheLastTwoDaysOfTheWeekAndNewWeeksStartAfresh) {
    Start();
    EXPECT_FALSE(Service().IsActive());
    Service().Update();
    EXPECT_TRUE(updates.empty());
    Tick();
    ASSERT_TRUE(Service().IsActive());
    // The deal ends at Sunday 23:59:59, not at midnight, so on Saturday at 00:00:00 it has
    // 47:59:59 left.
    EXPECT_EQ(Service().TimeLeft(), 47h + 59min + 59s);
    EXPECT_EQ(updates.back().TimeLeft, 47h + 59min + 59s);
    Service().SetStepNumber(3);
    Service().SetPackNumber(2);

    Tick(47h + 59min + 58s);  // Sunday 23:59:58
    EXPECT_TRUE(updates.back().WeekenDealsActive);
    const size_t sent = updates.size();
    Tick();  // the week's end
    EXPECT_FALSE(Service().IsActive());
    ASSERT_EQ(updates.size(), sent + 1);
    EXPECT_FALSE(updates.back().WeekenDealsActive);
    // Closing leaves the progress alone; the return to step 1 and pack 0 comes with Monday's first
    // update, one second later.
    EXPECT_EQ(Service().GetStepNumber(), 3);
    Tick();  // Monday
    EXPECT_EQ(Service().GetStepNumber(), 1);
    EXPECT_EQ(Service().GetPackNumber(), 0);
    EXPECT_EQ(updates.size(), sent + 1) << "a closed deal says so once";
    EXPECT_EQ(WeekendDealsState::FromJson(GPrefs::GetString("WeekendDealState")).stepNumber, 3)
        << "the new week is saved only when a step changes";
}

TEST_F(WeekendDeals, AClaimedDealStaysClosedUntilTheNextWeekend) {
    Clock().Advance(3600);  // Saturday
    Start();
    ASSERT_TRUE(Service().IsActive());
    Service().SetClaimed();
    // It is now Saturday 01:00:00, well inside the weekend, so it is the claim that has closed the
    // deal.
    Tick();
    EXPECT_FALSE(Service().IsActive());
    EXPECT_FALSE(updates.back().WeekenDealsActive);
    Tick(days(6));  // the next Friday
    EXPECT_FALSE(Service().IsActive());
    Tick(days(1));
    EXPECT_TRUE(Service().IsActive());
    EXPECT_FALSE(Service().IsClaimed());
}

TEST_F(WeekendDeals, AStateOfAnotherWeekOrADamagedOneGivesWayToThisWeeksStart) {
    Clock().Advance(3600);
    // Seven days before Saturday 00:59:59 lies in the previous week, so this state is well formed
    // but out of date.
    const DateTime lastWeek = Now() - days(7);
    const std::string damaged = R"({"lastWeekendDate":{"value":"x"},"claimed":false})";
    for (const std::string& saved : {WeekendDealsState::CreateDefault(lastWeek, Monday).ToJson(), damaged}) {
        SCOPED_TRACE(saved);
        GPrefs::SetString("WeekendDealState", saved);
        Start();
        // Reading the state again explicitly makes each pass depend on the text it has just saved.
        Service().RestoreState();
        EXPECT_TRUE(Service().IsActive());
        EXPECT_EQ(Service().GetStepNumber(), 1);
    }
    EXPECT_EQ(GPrefs::GetString("WeekendDealState.damaged"), damaged);

    WeekendDealsState progress = WeekendDealsState::CreateDefault(Now(), Monday);
    progress.stepNumber = 2;
    GPrefs::SetString("WeekendDealState", progress.ToJson());
    // RestoreState is not called here: the event alone must make the service pick up step 2, which
    // is kept because the state belongs to the current week.
    GetEvent<SaveRestoredEvent>().InvokeForGlobal();
    EXPECT_EQ(Service().GetStepNumber(), 2) << "a cloud restore reads the state again";
}

TEST_F(WeekendDeals, EachCardPaysOnceAndItsLivesOnceAndTheLastCardOfTheLastStepClaimsTheDeal) {
    Clock().Advance(3600);
    Start();
    // Set before the first card is read, because a player who never paid would get the first
    // step's separate packs.
    Purchaser::SetBoughtAnything(true);
    Wallet& wallet = Global<Wallet>();
    Lives& lives = Global<Lives>();
    const int coins = wallet.TotalCoin();
    std::vector<Taken> taken;
    // Four steps of three cards make twelve takes, each on the card that the take before it moved
    // to.
    for (int card = 0; card < kWeekendSteps * kWeekendCards; ++card) {
        const auto result = weekend_deal::TakeCard(weekend_deal::CurrentCard());
        ASSERT_TRUE(result) << card;
        taken.push_back(*result);
    }
    using enum Taken;
    EXPECT_THAT(taken, testing::ElementsAre(NextCard, NextCard, NextStep, NextCard, NextCard, NextStep, NextCard,
                                            NextCard, NextStep, NextCard, NextCard, AllSteps));
    EXPECT_TRUE(Service().IsClaimed());
    // The cards of a step are numbered 0 to 2, so the number ends one past the last card, with no
    // further step to move to.
    EXPECT_EQ(Service().GetPackNumber(), 3);
    EXPECT_EQ(wallet.TotalCoin(), coins + 10000 + 2000);
    // Each step gives its hours, 15 minutes and 30 minutes.
    EXPECT_EQ(lives.UnlimitedLivesLeft(), 1h + 2h + 3h + 4h + 4 * 45min);
    Tick();
    EXPECT_FALSE(Service().IsActive());
}

TEST_F(WeekendDeals, APaidCardTakenAgainIsCreditedAndMovesNothingAndAFreeOneGivesNothing) {
    Clock().Advance(3600);
    Start();
    const weekend_deal::Card first = weekend_deal::CurrentCard();
    ASSERT_EQ(weekend_deal::TakeCard(first), Taken::NextCard);
    // Read after the first payment, so the 20 gems below come from the repeated take alone.
    const int gems = Global<Wallet>().TotalGems();
    EXPECT_EQ(weekend_deal::TakeCard(first), std::nullopt);
    EXPECT_EQ(Global<Wallet>().TotalGems(), gems + 20) << "a payment is credited whatever the progress";
    EXPECT_EQ(Service().GetPackNumber(), 1);

    const weekend_deal::Card freeCard = weekend_deal::CurrentCard();
    // Read before the first take, so a rise of only 200 shows that the second take added nothing.
    const int coins = Global<Wallet>().TotalCoin();
    ASSERT_EQ(weekend_deal::TakeCard(freeCard), Taken::NextCard);
    EXPECT_EQ(weekend_deal::TakeCard(freeCard), std::nullopt);
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 200) << "a free card is taken once";
}

TEST_F(WeekendDeals, APlayerWhoNeverPaidGetsTheFirstStepsOwnPacksUntilItIsFinished) {
    Clock().Advance(3600);
    Start();
    const weekend_deal::Card card = weekend_deal::CurrentCard();
    EXPECT_TRUE(card.nonPurchaser);
    // Reading the card has already saved which packs this step uses, so the purchase recorded next
    // does not change them midway.
    EXPECT_TRUE(GPrefs::GetBool(SaveKeys::IsNonPurchaserStep));
    Purchaser::SetBoughtAnything(true);
    weekend_deal::TakeCard(card);
    EXPECT_TRUE(weekend_deal::CurrentCard().nonPurchaser) << "the step keeps its packs once the player has paid";
    // With the card above, these two finish the three cards of step 1, which clears the saved
    // flag.
    for (int i = 0; i < 2; ++i) weekend_deal::TakeCard(weekend_deal::CurrentCard());
    EXPECT_FALSE(GPrefs::GetBool(SaveKeys::IsNonPurchaserStep));
    EXPECT_FALSE(weekend_deal::CurrentCard().nonPurchaser);

    const struct {
        int step;
        bool neverPaid;
        const char* sku;
    } kSkus[] = {{1, false, "wkend_p_s1"}, {1, true, "wkend_np_s1"}, {4, false, "wkend_p_s4"}};
    for (const auto& [step, neverPaid, sku] : kSkus) EXPECT_EQ(weekend_deal::ProductSku(step, neverPaid), sku);
}

TEST(WeekendCards, ShowLivesAsMinutesOrHoursAndGrantThem) {
    const struct {
        int value;
        int label;
        const char* unit;
        int minutes;
    } kLives[] = {{15, 0, "m", 15}, {30, 1, "m", 30}, {1, 2, "h", 60}, {2, 3, "h", 120}, {6, 7, "h", 360}};
    // In these rows an hour value's label is the value plus 1, as 6 gives 7, because 15 and 30
    // minutes hold labels 0 and 1.
    for (const auto& [value, label, unit, minutes] : kLives) {
        EXPECT_EQ(weekend_deal::GetLivesTextImg(value), label) << value;
        EXPECT_EQ(weekend_deal::GetLivesEndText(value), unit) << value;
        EXPECT_EQ(weekend_deal::LivesMinutes(value), minutes) << value;
    }
    // A value without a label gives -1; a table that asks for 7 lives is refused for the same
    // lack.
    EXPECT_EQ(weekend_deal::GetLivesTextImg(7), -1);
}

std::string ReadError(std::string_view text) {
    return ErrorOf([&] { GeneralCSV::Parse(text); });
}

TEST_F(WeekendDeals, AGeneralFileWhoseWeekendPacksCouldNotBeShownIsRefused) {
    const std::string general = ReadAsset("tables/InternalCSV/general.csv");
    // The untouched file must parse first, so that each later error can be put down to its one
    // edit.
    EXPECT_EQ(ReadError(general), "no error");
    const struct {
        std::string_view from;
        std::string_view to;
        std::string_view error;
    } kFaults[] = {
        {"P_Step3_Pack2,", "P_Step3_PackTwo,", "the weekend pack \"P_Step3_Pack2\" is missing"},
        {"P_Step2_Pack3,0,6,30,", "P_Step2_Pack3,0,6,7,", "no card shows 7 lives"},
        {"NP_Step1_Pack1,1000,20,1,ServeAll;1,RefillTime;1,False",
         "NP_Step1_Pack1,1000,20,1,ServeAll;1,RefillTime;1,True", "no card to buy"},
    };
    for (const auto& [from, to, error] : kFaults) {
        // Each fault edits a new copy, so faults do not add up. The text must be found first,
        // since replace throws when given npos as its position.
        std::string text = general;
        ASSERT_NE(text.find(from), std::string::npos) << from;
        text.replace(text.find(from), from.size(), to);
        EXPECT_THAT(ReadError(text), testing::HasSubstr(error)) << from;
    }
}

}  // namespace
}  // namespace vantorel
