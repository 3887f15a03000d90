/*
 * Tests coins, gems, stars, lives, play time and prices against a simulated clock and the GPrefs
 * store. Many tests write a saved value, make or refresh the object that reads it, then look at
 * the object, its events and the store. Clock().Advance moves the time of day without running
 * frames, while runtime.Step, RunFor and Frames run them. That decides whether a wait is worked
 * out from a saved start or counted down by ticks.
 */
#include "core/wallet/wallet.h"
#include "core/analytics/agreement_state.h"
#include "core/catalog/boost_type.h"
#include "core/events/core_events.h"
#include "core/model/csv_processors.h"
#include "core/model/price_tables.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/save/saved_time.h"
#include "core/wallet/first_run.h"
#include "core/wallet/global_timer.h"
#include "core/wallet/lives.h"
#include "core/wallet/play_time.h"
#include "lobby/rooms/room_progress.h"
#include "support/model_test.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

using namespace std::literals;

class WalletAndLives : public ModelTest {
protected:
    static Lives& WithLives(int lives, const std::string& refillStart) {
        Lives& hearts = Global<Lives>();
        // The lives are fetched before the store is written, so it is RefreshHeart that reads
        // these values, for lives just made as for those left by an earlier case.
        GPrefs::SetInt(SaveKeys::ConstantHearts, lives);
        GPrefs::SetString("HeartDateTime", refillStart);
        hearts.RefreshHeart();
        return hearts;
    }
};

TEST_F(WalletAndLives, OnlyTheFirstRunGrantsTheStartingAmounts) {
    GrantFirstRun();
    Wallet& wallet = Global<Wallet>();
    Lives& first = Global<Lives>();
    EXPECT_EQ(std::tuple(first.Count(), wallet.TotalCoin(), wallet.TotalGems(), wallet.TotalStar()),
              std::tuple(5, 500, 5, 0));

    wallet.SetTotalCoin(7);
    first.LoseHeart();
    // With the lives destroyed and frames run, the next use builds them again from the store, as a
    // new start of the game would. The second grant must leave the 7 coins and 4 lives alone.
    first.GetObject().Destroy();
    Frames();
    GrantFirstRun();
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 7);
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::ConstantHearts), 4);
}

TEST_F(WalletAndLives, CoinsTakeTheBonusStayInRangeAndReachCountersAndTheStore) {
    GrantFirstRun();
    Wallet& wallet = Global<Wallet>();
    std::vector<int> shown;
    Model().Stats.Coins.Subscribe(&runtime, [&](int coins) { shown.push_back(coins); });
    // A bonus that is not a number must not spoil the total, which stays at 500.
    wallet.SetExtraCoinsBonus(std::numeric_limits<float>::quiet_NaN());
    wallet.AddCoins(0);
    wallet.SetExtraCoinsBonus(10);
    // The bonus is in percent: 55 and a tenth of it make 60.5, of which 60 count, so 500 becomes
    // 560.
    wallet.AddCoins(55);
    EXPECT_EQ(GPrefs::GetInt("VantorelCoin"), 560);
    wallet.AddCoins(INT_MAX);
    wallet.SetTotalCoin(-1);
    EXPECT_EQ(shown, (std::vector{500, 560, PlayerStatHolder::kMost, 0}));
}

TEST_F(WalletAndLives, CountersCarriedOnFromAFullSaveStayFull) {
    Wallet& wallet = Global<Wallet>();
    wallet.SetTotalGems(PlayerStatHolder::kMost);
    // Adding INT_MAX to a full counter would overflow a plain int sum, so the cap cannot simply be
    // applied after adding.
    wallet.AddGems(INT_MAX);
    wallet.SetTotalStar(PlayerStatHolder::kMost);
    wallet.AddStars(INT_MAX);
    EXPECT_EQ(std::pair(wallet.TotalGems(), wallet.TotalStar()),
              std::pair(PlayerStatHolder::kMost, PlayerStatHolder::kMost));

    TasksDone::Set(INT_MAX);
    TasksDone::CountOne();
    EXPECT_EQ(TasksDone::Count(), INT_MAX);

    AgreementStateHolder::SetState(AgreementState::Accepted);
    GPrefs::SetInt(SaveKeys::RetentionValue, INT_MAX);
    Root().AddChild("first run").Add<PlayTime>();
    Clock().Advance(86400.0);
    Root().AddChild("next day").Add<PlayTime>();
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::RetentionValue), INT_MAX);
}

TEST_F(WalletAndLives, LivesComeBackOnceForTheTimeAway) {
    // A life takes 30 minutes and five is the most. With 1 life and 40 minutes away, one life
    // comes back and 10 minutes count towards the next, leaving 20:00. At five the remainder is
    // dropped, so 3 lives and 70 minutes give 5 and 30:00. A start in the future, or one that
    // cannot be read, gives no life and a whole wait.
    const struct {
        int stored;
        std::string refillStart;
        int lives;
        const char* timer;
    } cases[] = {
        {3, GeneralText(Now() - 70min), 5, "30:00"},
        {4, GeneralText(Now() - 20min), 4, "10:00"},
        {1, GeneralText(Now() - 40min), 2, "20:00"},
        {2, GeneralText(Now() + 5h), 2, "30:00"},
        {2, "not a time", 2, "30:00"},
        {-3, "", 0, "30:00"},
        {0, "1/1/0001 1:00:00 AM", 5, "30:00"},
    };
    for (const auto& expected : cases) {
        Lives& hearts = WithLives(expected.stored, expected.refillStart);
        // WithLives has refreshed once already. If the saved start were not moved on, this refresh
        // would pay for the same time again and turn the 2 of the third case into 3.
        hearts.RefreshHeart();
        EXPECT_EQ(hearts.Count(), expected.lives) << expected.refillStart;
        EXPECT_EQ(hearts.HeartTimerText(), expected.timer) << expected.refillStart;
    }
    const std::string start = GeneralText(Now() - 28min);
    Clock().Advance(0.4);
    // A little over 28 minutes have gone, and the text rounds what is left up to 02:00 instead of
    // showing 01:59.
    EXPECT_EQ(WithLives(1, start).HeartTimerText(), "02:00");
}

TEST_F(WalletAndLives, TheRunningTimerGivesALifeAndALongFrameTicksOnce) {
    Lives& hearts = WithLives(3, GeneralText(Now() - 30min + 2s));
    Global<GlobalTimer>();
    std::vector<std::string> seenAtTicks;
    int announced = 0;
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(&runtime, [&] { seenAtTicks.push_back(hearts.HeartTimerText()); });
    GetEvent<HeartsUpdatedEvent>().Subscribe(&runtime, [&](int lives) { announced = lives; });
    // Two seconds of the wait are left. This frame of three seconds counts as one tick, so no life
    // is given yet; the next tick, within the 1.1 seconds below, gives the fourth.
    runtime.Step(3);
    Frames(5);
    // The lives tick after the event's subscribers.
    EXPECT_EQ(seenAtTicks, std::vector<std::string>{"00:02"});
    EXPECT_EQ(hearts.HeartTimerText(), "00:01");
    RunFor(1.1f);
    EXPECT_EQ(announced, 4);
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::ConstantHearts), 4);
}

TEST_F(WalletAndLives, ALevelCostsALifeUnlessLivesAreUnlimited) {
    GrantFirstRun();
    Lives& hearts = Global<Lives>();
    hearts.LoseHeart();
    Clock().Advance(600);
    hearts.LoseHeart();
    // The second loss came ten minutes into the wait and did not start it anew. The clock moved
    // without ticks, so it takes the refresh on regaining focus to show 20:00.
    runtime.SetFocus(false);
    runtime.SetFocus(true);
    EXPECT_EQ(hearts.Count(), 3);
    EXPECT_EQ(hearts.HeartTimerText(), "20:00");

    // While the unlimited time runs, a loss takes nothing and a refresh fills the lives to five.
    // After 601 seconds the ten minutes are over and a loss counts again.
    GPrefs::SetString(SaveKeys::freeUnlimitedLifeEndTime, GeneralText(Now() + 10min));
    hearts.LoseHeart();
    EXPECT_EQ(hearts.Count(), 3);
    hearts.RefreshHeart();
    EXPECT_EQ(hearts.Count(), 5);

    Clock().Advance(601);
    hearts.LoseHeart();
    EXPECT_EQ(hearts.Count(), 4);
}

TEST_F(WalletAndLives, EveryChangeOfTheLivesIsPublishedByTheLivesThemselves) {
    std::vector<int> announced;
    GetEvent<HeartsUpdatedEvent>().Subscribe(&runtime, [&](int lives) { announced.push_back(lives); });
    const auto hearts = [] { return &Global<Lives>(); };
    // The rows build on one another, so their order matters. In the third only the clock moves, so
    // the text still reads 30:00 until AddLife works it out from the saved start.
    const struct {
        const char* change;
        std::function<void()> make;
        int lives;
        const char* nextLifeIn;
    } changes[] = {
        {"first run", [] { GrantFirstRun(); }, 5, "30:00"},
        {"a level", [&] { hearts()->LoseHeart(); }, 4, "30:00"},
        {"another level", [&] { Clock().Advance(600), hearts()->LoseHeart(); }, 3, "30:00"},
        // The life of a video keeps the time already waited for the next one.
        {"a video", [&] { hearts()->AddLife(); }, 4, "20:00"},
        {"a win", [&] { hearts()->HeartsGain(); }, 5, "30:00"},
        {"another level", [&] { hearts()->LoseHeart(); }, 4, "30:00"},
        {"a refill", [&] { hearts()->RefillDefaultHearts(); }, 5, "30:00"},
    };
    for (const auto& [change, make, lives, nextLifeIn] : changes) {
        announced.clear();
        make();
        // The first run makes the lives, which tell of the empty store before they fill it.
        ASSERT_FALSE(announced.empty()) << change;
        EXPECT_EQ(announced.back(), lives) << change;
        EXPECT_EQ(GPrefs::GetInt(SaveKeys::ConstantHearts), lives) << change;
        EXPECT_EQ(hearts()->HeartTimerText(), nextLifeIn) << change;
    }
}

TEST_F(WalletAndLives, RetentionCountsTheLaterDaysOnWhichTheGameWasOpened) {
    AgreementStateHolder::SetState(AgreementState::Accepted);
    // The runs fall on days 0, 0, 1, 1, 10, 7 and 11. Days 1, 10 and 11 count; a repeated day does
    // not, nor does day 7, reached by turning the clock back. So retention_day3 goes out on the
    // third counted day, not three days after the first.
    for (const int daysLater : {0, 0, 1, 0, 9, -3, 4}) {
        Clock().Advance(daysLater * 86400.0);
        Root().AddChild("run").Add<PlayTime>();
    }
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::RetentionValue), 3);
    EXPECT_EQ(Sent("retention_day1").size(), 1u);
    EXPECT_EQ(Sent("retention_day3").size(), 1u);
    EXPECT_EQ(Sent("retention_day5").size(), 0u);
}

TEST_F(WalletAndLives, PlayTimeCountsThisRunOnly) {
    AgreementStateHolder::SetState(AgreementState::Accepted);
    GPrefs::SetString(SaveKeys::TotalGameTime, "05:00:00");
    Global<GlobalTimer>();
    Frames();
    // These frames add up to 910 seconds. With the saved five hours carried on, the total would be
    // near 18910.
    for (int i = 0; i < 4 * 910; ++i) runtime.Step(0.25f);
    EXPECT_NEAR(TotalSeconds(TryParseTimeSpan(GPrefs::GetString(SaveKeys::TotalGameTime)).value()), 900, 10);
    EXPECT_EQ(Sent("session_15_minutes").size(), 1u);
    EXPECT_EQ(Sent("session_30_minutes").size(), 0u);
}

TEST_F(WalletAndLives, LeavingTheGameStampsWhenItWasLastPlayed) {
    Global<GlobalTimer>();
    // A missing stamp falls back to the default DateTime, so long ago that the check fails.
    const auto secondsAgo = [](auto key) { return TotalSeconds(Now() - GPrefs::GetDateTime(key, {})); };
    Clock().Advance(3600);
    runtime.SetFocus(false);
    EXPECT_LT(secondsAgo(SaveKeys::LastGamePausedTime), 1);
    Clock().Advance(3600);
    runtime.Quit();
    EXPECT_LT(TotalSeconds(Now() - SavedTime::Take(SaveKeys::LastGameClosedTime).value_or(DateTime{})), 1);
}

TEST_F(WalletAndLives, BuiltInPriceTablesAreWhole) {
    const PriceTables& prices = PriceTables::Current();
    EXPECT_FALSE(Logged("Failed to parse"));
    EXPECT_EQ(prices.livesPackData.size(), 10u);
    EXPECT_EQ(prices.weekendPacksData.at("P_Step2_Pack1").boost2Type, BoostType::RefillTime);
    EXPECT_TRUE(prices.bank_LivesData.contains("masterchefpack"));
    for (const RestaurantData& restaurant : Model().GeneralCsv.Restaurants) {
        EXPECT_GT(prices.piggyBankData.at(restaurant.name), 0);
        EXPECT_GT(prices.GetTimeupCost(restaurant.name, 3), 0);
    }
    EXPECT_EQ(prices.GetTimerForUsersWithPurchases("GiftTimerInterval"), 20);
    // The price that is shown and the price that is charged come from two readers of one table.
    for (int level = 1; level <= 440; ++level) {
        // GetLevelDataCost takes the level from the saved progress, one past the levels won, while
        // GetBoosterCost is told it.
        Progress::SetLevelsWon(level - 1);
        ASSERT_EQ(prices.GetLevelDataCost("BoostCost"),
                  Model().GeneralCsv.RestaurantContinueCosts.GetBoosterCost(level));
    }
}

TEST_F(WalletAndLives, AMalformedPriceRegionSpoilsNothingElse) {
    // The weekend packs stay whole: without them the file would be refused.
    std::string general = LoadCSVFromResources("general");
    // The rows sought must stand in the shipped table exactly as written here; otherwise find
    // gives npos, and replace or erase throws out_of_range.
    general.replace(general.find("PurchaserLivesPack1,2,2,20"), "PurchaserLivesPack1,2,2,20"sv.size(), "Pack,1,2,3");
    // The newline after the row is kept, so its neighbours stay on separate lines.
    general.erase(general.find("\nDuration,24\n"), "\nDuration,24"sv.size());
    GeneralCsvConfigProcessor::Process(general + ";REGION_START,Piggybank,\nPiggyBankLimit,many\n;REGION_END\n");
    const PriceTables& prices = PriceTables::Current();
    EXPECT_TRUE(Logged("Failed to parse piggy bank data"));
    EXPECT_TRUE(Logged("Failed to parse offer popup data. Exception \"Duration\" is missing"));
    EXPECT_EQ(prices.livesPackData.at("Pack").gems_val, 3);
    EXPECT_GT(prices.GetLevelDataCost("BoostCost"), 0);
    GrantFirstRun();
    EXPECT_EQ(Global<Wallet>().TotalCoin(), 500);
}

}  // namespace
}  // namespace vantorel
