/*
 * Judges a parsed restaurant file before it may be used, and throws at the first fault.
 * CheckRestaurantCsv goes through the level rows, the dishes of the orders, the presence of each
 * needed level, the cook times and finally the prices. Nested Reading calls name the place, and
 * Within does the comparing against the limits. Nothing is changed or repaired here.
 */
#include "core/model/restaurant_csv_check.h"

#include <fmt/core.h>

#include "core/model/levels_table.h"
#include "core/model/orders_table.h"
#include "core/model/restaurant_csv.h"
#include "core/model/team_upgrades_data.h"
#include "core/save/player_stats.h"

namespace vantorel {
namespace {

// The limits of a sane table. Each lies well beyond what any level is designed with, and well within what the level
// engine and the wallet can count.
constexpr double kLongestLevelSeconds = 3600;
constexpr double kMostCustomersInALevel = 500;
constexpr double kHighestGoal = 1'000'000;
constexpr double kMostCoinsPerServe = 100'000;
constexpr double kLongestPatienceSeconds = 600;
constexpr double kLongestCustomerIntervalSeconds = 600;
constexpr double kMostDishesInAnOrder = 9;
constexpr double kShortestCookSeconds = 0.1;
constexpr double kLongestCookSeconds = 600;
/// A price must fit in the wallet.
constexpr double kHighestPrice = PlayerStatHolder::kMost;

// Both ends are allowed. The test asks for being inside rather than outside, so NaN, which fails
// every comparison, is refused too.
void Within(std::string_view what, double value, double least, double most) {
    if (value >= least && value <= most) return;
    throw FormatError(fmt::format("{} is {}, which lies outside {} to {}", what, value, least, most));
}

void CheckLevel(const LevelData& level) {
    // The same field holds seconds or a number of customers, so the restriction type picks both
    // the wording and the limit: 1000 passes as a time but not as a number of customers.
    const bool timed = level.DurationRestrictionType == LevelDurationRestrictionType::Timer;
    Within(timed ? "the time" : "the number of customers", level.DurationRestrictionValue, 1,
           timed ? kLongestLevelSeconds : kMostCustomersInALevel);
    Within("the goal", level.MainGoalValue, 1, kHighestGoal);
    Within("the pay per customer", level.EarningPerWaiter, 0, kMostCoinsPerServe);
    Within("the pay per dish", level.EarningPerDish, 0, kMostCoinsPerServe);
    Within("the pay per like", level.EarningPerLike, 0, kMostCoinsPerServe);
    Within("the patience", level.WaiterWaitingTime, 1, kLongestPatienceSeconds);
    Within("the time between customers", level.TimeBetweenWaiters, 0, kLongestCustomerIntervalSeconds);
    Within("the dishes in an order", level.MaxDishesInOrder, 1, kMostDishesInAnOrder);
    Within("the time before burning", level.RedTimerValue, kShortestCookSeconds, kLongestCookSeconds);
    // A level without combo values is checked as five zeros, which pass.
    for (const int coins : level.ComboValues.value_or(std::array<int, 5>{})) {
        Within("the pay of a combo", coins, 0, kMostCoinsPerServe);
    }
}

// Checks the file's own times first, then, if a built-in file is given, that none of its timers is
// missing. Additional timers are allowed.
void CheckCookTimes(const RestaurantCSV& file, const RestaurantCSV* builtIn) {
    const SimpleCsvDictionary times = SimpleCsvDictionary::Read(file.TimerValueOfElement);
    for (const auto& [timer, seconds] : times.Data) {
        // The header has to be skipped, as its second cell is a heading and not a number.
        if (timer == "timer") continue;  // The header.
        Reading(timer,
                [&] { Within("the cook time", ParseFloat(seconds), kShortestCookSeconds, kLongestCookSeconds); });
    }
    if (!builtIn) return;
    for (const auto& [timer, seconds] : SimpleCsvDictionary::Read(builtIn->TimerValueOfElement).Data) {
        if (!times.Data.contains(timer)) throw FormatError(fmt::format("there is no cook time for {}", timer));
    }
}

// Item prices come from the dictionary that Parse has already filled, team prices from a table
// made of the raw region. A price of 0 is allowed.
void CheckPrices(const RestaurantCSV& file) {
    Reading("UpgradeOfElement", [&] {
        for (const auto& [item, cells] : file.CookingItemsData.Data) {
            Reading(item, [&] { Within("the price", IntCell(cells, "cost"), 0, kHighestPrice); });
        }
    });
    Reading("TeamUpgrade", [&] {
        for (const TeamUpgradeData& row : file.Table<TeamUpgradesData>().teamData) {
            Reading(fmt::format("level {}", row.level), [&] { Within("the price", row.cost, 0, kHighestPrice); });
        }
    });
}

}  // namespace

void CheckRestaurantCsv(const RestaurantCSV& file, const RestaurantCsvNeeds& needs) {
    Reading("levels", [&] {
        for (const auto& [number, level] : file.Table<LevelsTable>().LevelsData) {
            Reading(fmt::format("level {}", number), [&] { CheckLevel(level); });
        }
    });
    Reading("Orders", [&] {
        const OrdersTable& orders = file.Table<OrdersTable>();
        // Without a list of names there is nothing to compare with, so the dishes go unchecked,
        // though the orders table is still read.
        if (!needs.dishNames.empty()) orders.CheckDishes(needs.dishNames);
    });
    for (int level = 1; level <= needs.levels; ++level) {
        // The result is dropped: the call is there to fail when the level has no row. With
        // `levels` at 0 the loop does not run.
        file.Table<LevelsTable>().Level(level);
        if (!file.Table<OrdersTable>().HasOrders(level))
            throw FormatError(fmt::format("level {} has no orders", level));
    }
    Reading("TimerValueOfElement", [&] { CheckCookTimes(file, needs.builtIn); });
    CheckPrices(file);
}

}  // namespace vantorel
