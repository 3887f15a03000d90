// The level in its real scene, with scripted customers and with dishes that arrive at once.

#include "core/events/core_events.h"
#include "core/model/ads_settings.h"
#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/scenes/scene_management.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "driver/bot/bot.h"
#include "level/customers/waiter.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level/engine/level_records.h"
#include "level/preparation/restaurant_preparing.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/goals/level_progress.h"
#include "level_rules/hud/restaurant_ui.h"
#include "level_rules/rules/level_rules.h"
#include "level_rules/screens/restaurant_pause.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/piggy_bank/piggy_bank_state.h"
#include "support/journey.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

// Four levels count as won when this one opens, and five after a win; the checks on LevelsWon rest
// on that.
constexpr int kLevel = 5;
/// Of the burger restaurant before any team upgrade.
constexpr int kTip = 1;
constexpr int kJuice = 5;
constexpr int kFries = 6;

/// The burger restaurant's file, with orders for its first level only.
RestaurantCSV WithoutOrders() {
    // The new region is appended to the shipped text, so this relies on a later Orders region
    // replacing the earlier one. kLevel is then left without orders.
    const std::string text = LoadCSVFromResources("Restaurants/BurgerResturant");
    return RestaurantCSV::Parse(text + ";REGION_START,Orders,\nlevel,order,dish\n1,1,Juice\n;REGION_END\n");
}

// Keeps the arrival callback instead of moving anything, so a test can separate the moment a dish
// is accepted from the moment it lands. Until a customer has accepted the dish, arrive is empty,
// and calling an empty std::function throws.
struct HeldDish : IDeliverable {
    void DeliverIt(Vec2, std::function<void()> arrived) override { arrive = std::move(arrived); }
    std::function<void()> arrive;
};

// Drives a whole level: a test adjusts the rules, calls Open, seats customers, serves them and
// lets the time run out. It then compares the level's own coins with what reached the wallet.
// Changes to the rules must come before Open, which hands them to the game.
class LevelEngine : public Journey, public Owner {
protected:
    /// Opens a level with `rules`, to which no customer comes unless the test calls one.
    void Open() {
        GetDriver();
        RenewLife();
        GetEvent<RestaurantStartOpenEvent>().Subscribe(this, [this] {
            // Replaces the level data while the level is opening, before play is set up from it.
            Global<AppModel>().LevelData = rules;
            // Payouts go by the length of the combo: three dishes in a row earn the third entry,
            // 10, and five or more the fifth, 50.
            Global<ComboSettings>() = {.comboStepPayouts = {0, 0, 10, 20, 50}, .comboExpireTime = 3};
            // Taken here so that coins the wallet held before the level do not count as gained in
            // it.
            coinsAtStart = Global<Wallet>().TotalCoin();
        });
        // This pause holds back the level's own customers; those called with CallCustomWaiter
        // still come.
        GetEvent<RestaurantCookingStartedEvent>().Subscribe(
            this, [] { Level().SetPauseState(RestaurantPausable::CharacterCreation); });
        GetEvent<LeaveRestaurantEvent>().Subscribe(this, [this] { ++leaves; });
        driver::OpenLevel(GetDriver(), "BurgerResturant", kLevel);
    }

    // The patience used is a share, not seconds: 0.6 starts a customer past the half that earns a
    // like, and 0.95 leaves 1 of the 20 seconds.
    void Seat(int spot, std::vector<int> order, float patienceUsed = 0) {
        Level().CallCustomWaiter({.spawnsOnSpot = true,
                                  .manuallyChosenSpot = spot,
                                  .customOrder = std::move(order),
                                  .customElapsedTime = patienceUsed});
        Play("wait 0.1");
    }

    // Lands each dish before offering the next. DeliverItem picks the customer, so with several
    // waiting the caller does not choose who is served.
    static void Serve(int item, int count = 1) {
        for (int i = 0; i < count; ++i) {
            HeldDish dish;
            ASSERT_TRUE(Level().DeliverItem(dish, item));
            dish.arrive();
        }
    }

    /// 7 coins, a tip, and 10 for the combo.
    void EarnWithACombo() {
        Seat(0, {kJuice, kJuice, kJuice});
        Serve(kJuice, 3);
        // The combo expires after 3 seconds without a dish, and its coins are added only then.
        Play("wait 3.1");
    }

    // Waits for a result of either kind. The limit of 60 seconds leaves ample room for a level of
    // 10.
    void RunOut() {
        ASSERT_TRUE(GetDriver().WaitUntil([] { return Level().Result().has_value(); }, 60));
    }
    static IMainRestaurant& Level() { return *IMainRestaurant::instance(); }
    // Reads the value the rules work with; UiValue is the displayed one and may lag behind while
    // coins are on their way.
    static int Coins() { return RulesOf(Level()).Progress().Coins.InternalValue.Value(); }
    int WalletGain() const { return Global<Wallet>().TotalCoin() - coinsAtStart; }

    LevelData rules{.DurationRestrictionValue = 10,
                    .MainGoalValue = 15,
                    .EarningPerWaiter = 7,
                    .EarningPerDish = 3,
                    .EarningPerLike = 5,
                    .WaiterWaitingTime = 20,
                    .TimeBetweenWaiters = 1000,
                    .RedTimerValue = 5};
    int coinsAtStart = 0;
    int leaves = 0;
};

TEST_F(LevelEngine, TheMainGoalDecidesWhatPays) {
    // Two customers are served one dish each. Under Coins each pays 7 and a tip, 16 in all; under
    // Dishes each dish pays 3. Under Likes only the first pays 5, as the second starts with 0.6 of
    // the patience gone. Under Combos two dishes earn nothing, not even tips. The doubler raises
    // the coins but leaves the score at 2.
    const struct {
        MainLevelGoalType goal;
        bool doubled;
        int coins;
        int score;
    } cases[]{{MainLevelGoalType::Coins, false, 14 + 2 * kTip, 14 + 2 * kTip},
              {MainLevelGoalType::Dishes, false, 6 + 2 * kTip, 2},
              {MainLevelGoalType::Likes, false, 5 + 2 * kTip, 1},
              {MainLevelGoalType::Combos, false, 0, 0},
              {MainLevelGoalType::Dishes, true, 12 + 4 * kTip, 2}};
    for (const auto& [goal, doubled, coins, score] : cases) {
        SCOPED_TRACE(EnumName(goal));
        rules.MainGoalType = goal;
        Open();
        if (doubled) Boosts::ApplyBoost(BoostType::PriceDoubler);
        Seat(0, {kJuice});
        Seat(1, {kJuice}, 0.6f);
        Serve(kJuice, 2);
        EXPECT_EQ(Level().CurrentMainGoalValue(), score);
        Play("wait 4");
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(RulesOf(Level()).Progress().Coins.UiValue.Value(), coins);
    }
}

TEST_F(LevelEngine, ADishGoesToTheMostImpatientAndIsLostIfTheyLeave) {
    rules.MainGoalType = MainLevelGoalType::Dishes;
    Open();
    Seat(0, {kJuice});
    Seat(1, {kJuice, kFries}, 0.95f);
    HeldDish first, second, third;
    ASSERT_TRUE(Level().DeliverItem(first, kJuice));
    // The first entry is the customer at spot 1, who has the least patience left. IsDelivered is
    // set as soon as the dish is claimed, although it has not landed yet.
    EXPECT_TRUE(Level().WaitingCustomers().at(0)->Model().Orders()[0].IsDelivered);
    EXPECT_TRUE(Level().DeliverItem(second, kJuice));
    EXPECT_FALSE(Level().DeliverItem(third, kJuice)) << "both slots are spoken for";

    // Outlasts the 1 second that customer had. The first dish then lands for nobody and pays
    // nothing, while the second still completes the order at spot 0.
    Play("wait 1.5");
    first.arrive();
    EXPECT_EQ(Coins(), 0);
    second.arrive();
    EXPECT_EQ(Coins(), 3 + kTip);
}

TEST_F(LevelEngine, AFullRestaurantTakesNobodyUntilASpotIsFree) {
    Open();
    // There are four spots, so the fifth call is turned away.
    for (int i = 0; i < 5; ++i) Level().CallCustomWaiter({.spawnsOnSpot = true, .customOrder = {kJuice}});
    Play("wait 0.1");
    EXPECT_EQ(Level().WaitingCustomers().size(), 4u);
    const int spot = Level().WaitingCustomers()[0]->WaitPositionIndex();
    Serve(kJuice);
    Level().CallCustomWaiter({.spawnsOnSpot = true});
    Play("wait 0.1");
    EXPECT_EQ(Level().WaitingCustomers().back()->WaitPositionIndex(), spot);
}

TEST_F(LevelEngine, AWinIsSavedOnceAndAtOnceWithItsComboCoins) {
    Open();
    // Opening the level took one of five lives; the win below gives it back.
    EXPECT_EQ(Global<Lives>().Count(), 4);
    const int stars = Global<Wallet>().TotalStar();
    EarnWithACombo();
    EXPECT_EQ(Level().State(), GameplayState::BaseGameplay) << "reaching the goal does not end the level";
    RunOut();
    EXPECT_EQ(Level().Result(), LevelCompletionStatus::Win);
    EXPECT_EQ(WalletGain(), 17 + kTip) << "the game may be killed during the count-up";

    // Both taps come before another frame runs, so the second must find the leaving already under
    // way.
    for (int tap = 0; tap < 2; ++tap) {
        Level().AnnounceLeave(LevelCompletionStatus::Win);
        Level().GoToLobby();
    }
    Play("wait 2");
    EXPECT_FALSE(IMainRestaurant::instance());
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(WalletGain(), 17 + kTip);
    EXPECT_EQ(Global<Lives>().Count(), 5);
    EXPECT_EQ(Global<Wallet>().TotalStar(), stars + 1);
    EXPECT_EQ(Progress::LevelsWon(), kLevel);
    EXPECT_EQ(Progress::FirstRestaurantNextLevel(), kLevel + 1);
}

TEST_F(LevelEngine, ComboCoinsArePaidOnceAfterAContinueEvenIfTheGameQuitsOnTheResult) {
    rules.SecondaryGoalType = SecondaryLevelGoalType::DontThrowAway;
    Open();
    EarnWithACombo();
    // Two throws in a row still count as one failure.
    Level().ItemThrownToTrashbox();
    Level().ItemThrownToTrashbox();
    EXPECT_EQ(Level().Result(), LevelCompletionStatus::Loss) << "though the main goal is reached";
    EXPECT_EQ(Progress::FailuresSinceShopReminder(), 1);

    // The continue must clear the result as well as the pause, or RunOut would return at once with
    // the old loss.
    Boosts::ApplyBoost(BoostType::SecondChance);
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
    RunOut();
    EXPECT_EQ(Level().Result(), LevelCompletionStatus::Win);
    // Quits before the result screen has finished. The wallet must then hold the same 18 coins as
    // after a plain win, neither without the combo's 10 nor with them twice.
    Restart();
    Play("wait 3");
    EXPECT_EQ(WalletGain(), 17 + kTip);
}

TEST_F(LevelEngine, AnAcceptedLossPaysOnceAndTryingAgainTakesAnotherLife) {
    // Out of reach of the 18 coins earned here, so the time runs out on a loss.
    rules.MainGoalValue = 100;
    Open();
    EarnWithACombo();
    RunOut();
    EXPECT_EQ(WalletGain(), 0);
    // Nothing is paid until the loss is accepted, and the repeated call must add nothing.
    Level().SettleLoss();
    Level().SettleLoss();
    Level().TryAgain();
    // Long enough for the level to load again, yet short of the end of the new attempt. The lives
    // go from 5 to 4 for the first attempt and to 3 for this one.
    Play("wait 9");
    EXPECT_EQ(WalletGain(), 17 + kTip);
    EXPECT_EQ(piggy_bank::Coins(), 200);
    EXPECT_EQ(Global<Lives>().Count(), 3);
    EXPECT_EQ(Level().CurrentLevelOfGame(), kLevel);
    EXPECT_EQ(Level().State(), GameplayState::BaseGameplay);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(LevelEngine, AFaultInTheLossPathLeavesTheLevelLost) {
    Open();
    // Without continue costs the loss path fails when the 10 seconds are over. The driver reports
    // this as an error, but the level must still close, with no win recorded and the life gone.
    Global<AppModel>().GeneralCsv.RestaurantContinueCosts = {};
    EXPECT_THROW(Play("wait 11"), driver::DriverError);
    Play("wait 2");
    EXPECT_FALSE(IMainRestaurant::instance());
    EXPECT_EQ(Progress::LevelsWon(), kLevel - 1);
    EXPECT_EQ(Global<Lives>().Count(), 4);
}

TEST_F(LevelEngine, AWinWhoseScreenFailsIsStillPaidOnceAndLeadsToTheLobby) {
    // The level now ends after a single customer, the one EarnWithACombo serves.
    rules.DurationRestrictionType = LevelDurationRestrictionType::Waiters;
    rules.DurationRestrictionValue = 1;
    Open();
    EarnWithACombo();
    // Takes away the UI that the win path needs, so showing the win throws. The coins, the star
    // and the progress must not depend on that screen.
    RulesOf(Level()).CommonUI().DestroyComponent();
    EXPECT_THROW(Play("wait 10"), driver::DriverError);
    Play("wait 2");
    EXPECT_FALSE(IMainRestaurant::instance());
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(WalletGain(), 17 + kTip);
    EXPECT_EQ(Global<Wallet>().TotalStar(), 1);
    EXPECT_EQ(Progress::LevelsWon(), kLevel);
}

TEST_F(LevelEngine, AQueueStartsEvenIfPlayBeganBehindThePauseMenu) {
    GetDriver();
    // Opens the menu during preparation, so that play starts while the game is already paused.
    GetEvent<RestaurantStartPreparationEvent>().Subscribe(this, [] { RestaurantPause::Open(); });
    Play("level BurgerResturant 14; until Resume");
    // Guards the shipped data: only an interval of 0 makes a queue, which waits for events and
    // could stall if its first call were lost in the pause.
    ASSERT_EQ(Level().Data().TimeBetweenWaiters, 0);
    Play("tap Resume; wait 6");
    EXPECT_FALSE(Level().WaitingCustomers().empty());
}

TEST_F(LevelEngine, ALevelThatCannotStartGivesTheLifeBack) {
    GetDriver();
    // Swaps the file in while the level opens, so the failure comes after the life has been taken.
    // Unlike a fault in the loss path, it must return the life.
    GetEvent<RestaurantStartOpenEvent>().Subscribe(this, [] { Global<AppModel>().RestaurantCSV = WithoutOrders(); });
    EXPECT_THROW(Play("level BurgerResturant 5"), driver::DriverError);
    Play("wait 3");
    EXPECT_FALSE(IMainRestaurant::instance());
    EXPECT_TRUE(SceneManagement::FindLobby());
    EXPECT_EQ(Global<Lives>().Count(), 5);
}

TEST_F(LevelEngine, ServeAllPaysEachDishOnceAndTheTopComboOnce) {
    rules.MainGoalType = MainLevelGoalType::Dishes;
    Open();
    for (int spot = 0; spot < 4; ++spot) Seat(spot, {kJuice, kFries, kFries});
    // One dish goes by hand and the boost serves the other 11. Twelve dishes at 3, four tips and a
    // single top payout of 50 make 90 coins.
    Serve(kJuice);
    Boosts::ApplyBoost(BoostType::ServeAll);
    Play("wait 4");
    EXPECT_EQ(Level().CurrentMainGoalValue(), 12);
    EXPECT_EQ(Coins(), 12 * 3 + 4 * kTip + 50);
    EXPECT_EQ(RulesOf(Level()).Progress().Combo3X, 1);
}

TEST_F(LevelEngine, ChosenAndUnlimitedBoostersApplyAsTheLevelWakes) {
    Play("wait 3");
    BoostsIngameData& stock = Global<BoostsIngameData>();
    stock.ChangeBoostsAmount(BoostType::BurnProofer, 2);
    // The chosen booster uses up one of the two in stock. The unlimited EasyCombo leaves the stock
    // alone and stretches the combo time from 3 to 5 seconds.
    Global<DelayedBoostApplier>().StoreBoost(BoostType::BurnProofer);
    stock.AddUnlimitedBoost(BoostType::EasyCombo, 10);
    stock.AddUnlimitedBoost(BoostType::AdditionalTime, 10);
    rules.SecondaryGoalType = SecondaryLevelGoalType::DontBurn;
    Open();
    EXPECT_EQ(stock.GetBoostAmount(BoostType::BurnProofer), 1);
    EXPECT_EQ(RulesOf(Level()).Combo().ComboExpireTime(), 5);
    Level().ItemBurnt();
    EXPECT_FALSE(Level().Result());

    // The chosen BurnProofer is spent, so the unlimited EasyCombo now decides the special feature.
    Open();
    EXPECT_EQ(Level().SpecialFeature(), SpecialGameplayFeature::EasierCombo) << "a choice lasts for one level";
}

TEST_F(LevelEngine, ThePauseMenuHoldsEverythingAndLeavingByItCostsTheLife) {
    Open();
    Seat(0, {kJuice});
    Play("tap Pause; until Resume");
    ExpectTextsFit();
    const float patience = Level().WaitingCustomers().at(0)->Model().TimeLeftShare();
    // Longer than both the customer's 20 seconds and the level's 10, so a clock that ran on behind
    // the menu would show. Patience must stay exactly equal, not merely close.
    Play("wait 30");
    EXPECT_EQ(Level().WaitingCustomers().at(0)->Model().TimeLeftShare(), patience);
    Play("tap Resume; wait 2");
    EXPECT_LT(Level().WaitingCustomers().at(0)->Model().TimeLeftShare(), patience);

    Play("tap Pause; until RestaurantPause/Lobby; tap RestaurantPause/Lobby; wait 2");
    EXPECT_FALSE(IMainRestaurant::instance());
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(Global<Lives>().Count(), 4);
}

TEST_F(LevelEngine, NothingIsPreparedWithoutALifeOrAfterTheLastRestaurant) {
    Play("wait 3");
    while (Global<Lives>().Count() > 0) Global<Lives>().LoseHeart();
    EXPECT_FALSE(RestaurantPreparing().PrepareRestaurant());
    // With a life back, the next refusal can come only from the progress.
    Global<Lives>().HeartsGain();
    Progress::SetLevelsWon(100'000);
    EXPECT_FALSE(RestaurantPreparing().PrepareRestaurant());
    EXPECT_FALSE(Global<AppModel>().LevelData);
    EXPECT_THROW(RestaurantPreparing("Pizzeria"), std::invalid_argument);
}

TEST_F(LevelEngine, InterstitialsWaitTotalMinutesAndAreCountedByCalendarDate) {
    Play("wait 3");
    Global<AdsSettings>() = {.WaitingTime = 10, .DailyLimit = 2};
    // Moves the clock on from where it stands, so the minutes of successive calls add up, and then
    // works out the permission afresh.
    const auto allowedAfter = [](double minutes) {
        Clock().Advance(minutes * 60);
        level_records::SetupInterstitial();
        return Global<AdManager>().canShowInterstitialAd;
    };
    EXPECT_TRUE(allowedAfter(0));
    level_records::RecordInterstitial();
    EXPECT_FALSE(allowedAfter(9));
    // 65.5 minutes have passed since the ad, or 1 hour and 5.5 minutes. Comparing only the minutes
    // part, 5, with the wait of 10 would wrongly refuse.
    EXPECT_TRUE(allowedAfter(56.5));
    level_records::RecordInterstitial();
    // The wait of 10 minutes is over, so it is the limit of two a day that refuses.
    EXPECT_FALSE(allowedAfter(30));
    // A year later the day and month are usually the same again, so the year must count too for
    // the daily number to start over at 1.
    EXPECT_TRUE(allowedAfter(365 * 24 * 60));
    level_records::RecordInterstitial();
    EXPECT_EQ(GPrefs::GetInt("InterstitialCountForDay"), 1);
}

}  // namespace
}  // namespace vantorel
