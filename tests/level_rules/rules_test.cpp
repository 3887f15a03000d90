/*
 * Drives level rules and the booster stock by hand and checks what they report. The goal tests
 * publish gameplay events or call Update with chosen seconds, and the rule under test answers
 * through the fixture, which is its display and its subscriber at once. The booster tests share
 * one global stock kept in the save store, and they move a simulated clock forward where time
 * matters.
 */
#include "core/catalog/boost_type.h"
#include "core/model/boost_offer_parser.h"
#include "core/model/boosters_model.h"
#include "core/model/level_data.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/player_stats.h"
#include "core/text/parse.h"
#include "core/wallet/boosts_ingame_data.h"
#include "level/engine/level_events.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/goals/duration_strategy.h"
#include "level_rules/goals/main_goal.h"
#include "level_rules/goals/secondary_goal.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

struct GoalRules : testing::Test, Owner, IRestaurantDurationUi {
    void SetDuration(const std::string& duration) override { shown = duration; }
    void SetAlertTimerActive(bool isActive) override { alert = isActive; }

    std::unique_ptr<DurationStrategy> Duration(LevelDurationRestrictionType type, int value) {
        auto rule =
            MakeDurationStrategy({.DurationRestrictionType = type, .DurationRestrictionValue = value}, events, *this);
        // Endings are counted, so a rule that ends twice for one limit fails the check for 1.
        rule->OnDurationEnded.Subscribe(this, [this] { ++endings; });
        return rule;
    }

    IRestaurantGameplayEventsSender events;
    std::string shown;
    bool alert = false;
    int endings = 0;
};

TEST_F(GoalRules, TheClockAlertsForTenSecondsAndEndsJustPastItsLimit) {
    const auto rule = Duration(LevelDurationRestrictionType::Timer, 60);
    EXPECT_EQ(shown, "60");
    // Exactly 10 of the 60 seconds are left here, which is still too many for the alert.
    rule->Update(50);
    EXPECT_FALSE(alert);
    // At 50.5 seconds 9.5 are left: the alert starts and the text cuts the fraction to 9.
    rule->Update(0.5f);
    EXPECT_TRUE(alert);
    EXPECT_EQ(shown, "9");
    // 50.5 + 9.5 lands on the limit of 60 itself; the rule ends once the time is past it, at 60.5.
    rule->Update(9.5f);
    EXPECT_EQ(endings, 0);
    rule->Update(0.5f);
    EXPECT_EQ(endings, 1);

    // A booster of another kind must not revive a finished rule; the one named by the fail popup
    // does. The 29 fits thirty extra seconds: 90 - 60.5 = 29.5, cut to 29.
    rule->ApplyBooster(BoostType::AdditionalCustomers);
    EXPECT_TRUE(rule->IsFinished());
    rule->ApplyBooster(rule->GetFailPopupSettings().booster);
    rule->Update(0);
    EXPECT_EQ(shown, "29");
}

TEST_F(GoalRules, ACustomerLimitStopsCallsAtOnceAndEndsWithTheLastExit) {
    const auto rule = Duration(LevelDurationRestrictionType::Waiters, 1);
    // One added customer uses up the limit of 1, so spawning stops, yet the text still reads 0
    // because additions are not what it counts.
    events.OnWaiterAdded.Publish();
    EXPECT_FALSE(rule->SpawnAllowed());
    EXPECT_EQ(shown, "0/1");
    events.OnWaiterEntered.Publish();
    EXPECT_EQ(endings, 0);
    events.OnWaiterExited.Publish();
    EXPECT_EQ(endings, 1);

    // The limit grows from 1 to 4 and the customer already served stays counted, so spawning may
    // go on.
    rule->ApplyBooster(rule->GetFailPopupSettings().booster);
    EXPECT_EQ(shown, "1/4");
    EXPECT_TRUE(rule->SpawnAllowed());
}

TEST_F(GoalRules, EachProhibitionFailsOnItsOwnEventAndASecondChanceGivesItsGrace) {
    const struct {
        SecondaryLevelGoalType type;
        // Held by reference, so publishing through the table reaches the sender that the goal
        // listens to.
        Signal<>& event;
        float grace;
    } cases[]{{SecondaryLevelGoalType::DontBurn, events.OnItemBurnt, 5},
              {SecondaryLevelGoalType::DontLoseOrder, events.OnOrderFailed, 3},
              {SecondaryLevelGoalType::DontThrowAway, events.OnItemThrownToTrash, 0}};
    for (const auto& [type, event, grace] : cases) {
        SCOPED_TRACE(EnumName(type));
        SecondaryGoalStrategy goal({.SecondaryGoalType = type}, SpecialGameplayFeature::NoFeature, events);
        // The events of the other prohibitions go first, to show that the goal ignores them.
        for (const auto& other : cases) {
            if (other.type != type) other.event.Publish();
        }
        EXPECT_FALSE(goal.IsFailed());
        event.Publish();
        EXPECT_TRUE(goal.IsFailed());

        goal.ApplyBooster(BoostType::SecondChance);
        // For a grace of 5 the event comes at 4.9 seconds and is forgiven, and at 5.1 the grace is
        // over. With a grace of 0 the next event already fails the goal again.
        if (grace > 0) {
            goal.Update(grace - 0.1f);
            event.Publish();
            goal.Update(0.2f);
        }
        EXPECT_FALSE(goal.IsFailed());
        event.Publish();
        EXPECT_TRUE(goal.IsFailed());
    }
}

TEST_F(GoalRules, AGoalOfNothingFillsItsBar) {
    // Dividing 0 by 0 would give no usable share, so an empty goal has to count as full.
    EXPECT_EQ(GoalShare(0, 0), 1);
    EXPECT_EQ(GoalShare(30, 40), 0.75f);
}

TEST_F(GoalRules, TheMainGoalCountsAtOnceButCheersWhenTheCoinsLand) {
    LevelProgress progress;
    MainGoalCompletionManager goal({.MainGoalType = MainLevelGoalType::Combos, .MainGoalValue = 100}, progress);
    goal.OnGoalCompleted.Subscribe(this, [this] { ++endings; });
    // The internal counter reaches 95 + 5 = 100 and completes the goal, while the displayed one
    // stands at 95 and holds the signal back until its own 5 arrive.
    progress.Coins.AddToAllCounters(95);
    progress.Coins.IncrementInternal(5);
    EXPECT_TRUE(goal.GoalCompleted());
    EXPECT_EQ(endings, 0);
    progress.Coins.IncrementUi(5);
    EXPECT_EQ(endings, 1);
}

struct BoosterStock : EngineTest {
    BoosterStock() { platform::ProvidePlatform(); }

    static void Pass(double minutes) { Clock().Advance(minutes * 60); }
    /// What the level does as the player leaves it.
    static void Leave() { Global<BoostsIngameData>().TakeBackLentBoost(); }

    static constexpr BoostType kType = BoostType::EasyCombo;
    BoostsIngameData& stock = Global<BoostsIngameData>();
};

TEST_F(BoosterStock, UnlimitedPeriodsAddUpAndCostNothingUntilTheyEnd) {
    // After 20 of 30 minutes 10 are left, and 30 more make 40. Spending in that time leaves the
    // owned booster alone; afterwards, taking 2 from 1 stops at 0.
    stock.ChangeBoostsAmount(kType, 1);
    stock.AddUnlimitedBoost(kType, 30);
    Pass(20);
    stock.AddUnlimitedBoost(kType, 30);
    EXPECT_EQ(stock.UnlimitedTimeToInt(kType), 40 * 60);
    stock.ChangeBoostsAmount(kType, -1);
    EXPECT_EQ(stock.GetBoostAmount(kType), 1);

    Pass(40);
    stock.ChangeBoostsAmount(kType, -2);
    EXPECT_EQ(stock.GetBoostAmount(kType), 0);
}

TEST_F(BoosterStock, ALentBoosterIsTakenBackOnceUnlessItWasUsed) {
    stock.ChangeBoostsAmount(kType, 3);
    // Lending adds nothing to the 3. Using another type does not save the lent one, so leaving
    // takes it, and leaving again finds nothing more to take.
    stock.SetTemporaryBoost(kType);
    stock.MarkUsed(BoostType::ServeAll);
    Leave();
    Leave();
    EXPECT_EQ(stock.GetBoostAmount(kType), 2);
    stock.SetTemporaryBoost(kType);
    stock.MarkUsed(kType);
    Leave();
    EXPECT_EQ(stock.GetBoostAmount(kType), 2);
}

TEST_F(BoosterStock, AFullStockStaysFull) {
    // Full is as far as the game counts, and a copy in the cloud may hold.
    for (const int stored : {PlayerStatHolder::kMost, INT_MAX}) {
        // Written straight to the store, past the stock's own limit. With INT_MAX stored, a plain
        // addition of 5 would overflow.
        GPrefs::SetInt(BoostCountKey(kType), stored);
        stock.ChangeBoostsAmount(kType, 5);
        EXPECT_EQ(stock.GetBoostAmount(kType), PlayerStatHolder::kMost);
    }
}

TEST_F(BoosterStock, TheFirstRowOfABoosterSaysWhenItUnlocks) {
    const auto model = BoostersModel::Read(
        R"([{"boost type": "fillwaiterstime", "unlock level": 5}, {"boost type": "fillwaiterstime", "unlock level": 9}])");
    // Three levels won puts the player on level 4, and the fourth win reaches unlock level 5. The
    // second row's 9 is ignored.
    Progress::SetLevelsWon(3);
    EXPECT_FALSE(model.IsUnlocked(BoostType::RefillTime));
    Progress::SetLevelsWon(4);
    EXPECT_TRUE(model.IsUnlocked(BoostType::RefillTime));
    EXPECT_THROW(BoostersModel::Read(R"([{"boost type": "teleport"}])"), FormatError);
}

TEST_F(BoosterStock, OfferCellsNeverFail) {
    // Names match in any case, an unknown name falls back to BurnProofer but keeps its count, and
    // a missing or unreadable count becomes 0.
    const std::pair<const char*, std::pair<BoostType, int>> cases[]{{"none", {BoostType::BurnProofer, 0}},
                                                                    {"easycombo;2", {BoostType::EasyCombo, 2}},
                                                                    {"Teleport;2", {BoostType::BurnProofer, 2}},
                                                                    {"ServeAll;x", {BoostType::ServeAll, 0}},
                                                                    {"ServeAll", {BoostType::ServeAll, 0}}};
    for (const auto& [cell, offer] : cases) EXPECT_EQ(BoostOfferParser::Parse(cell), offer) << cell;
}

}  // namespace
}  // namespace vantorel
