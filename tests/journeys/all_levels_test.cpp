// The shipped levels, played by the bot and by a player who does nothing.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "core/model/app_model.h"
#include "core/model/orders_table.h"
#include "core/model/price_tables.h"
#include "driver/bot/bot.h"
#include "engine/scene/search.h"
#include "level/customers/waiter.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_records.h"
#include "stations/common/meal_creator.h"
#include "stations/common/pieces.h"
#include "stations/common/plate_rack.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

/// The bot's score as a multiple of the goal, by difficulty: it wins an ordinary level with ease, a hard one narrowly
/// and a very hard one more narrowly still. A level of combos has more room, as one chain more or less makes a large
/// difference.
struct Margin {
    float least;
    float most;
    float mostForCombos;
};
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr Margin kMargins[] = {
    {.least = 1.4f, .most = kNoLimit, .mostForCombos = kNoLimit},  // Normal
    {.least = 1, .most = 1.3f, .mostForCombos = 1.45f},            // Hard
    {.least = 1, .most = 1.22f, .mostForCombos = 1.35f},           // VeryHard
};

/// All but those that nobody orders.
size_t OrderedDishes(const KitchenRecord& kitchen) {
    return named_enum::Count(kitchen.dishNames) - UnorderedDishes(kitchen);
}

/// What the stations that are in the kitchen now can make.
std::set<int> MakeableDishes() {
    std::set<std::string, std::less<>> supplied;
    // Pieces and dishes that ovens and machines make come and go.
    for (const PieceOven* oven : FindAll<PieceOven>(nullptr))
        supplied.insert(oven->Makes().begin(), oven->Makes().end());
    for (const DishMachine* machine : FindAll<DishMachine>(nullptr)) {
        supplied.insert(machine->Makes().begin(), machine->Makes().end());
    }
    std::set<int> dishes;
    for (const MealCreator* machine : FindAll<MealCreator>(nullptr)) {
        if (!dynamic_cast<const DishMachine*>(machine) && !dynamic_cast<const PieceOven*>(machine)) {
            dishes.insert(machine->CupItemType());
        }
    }
    for (const PlateRack* rack : FindAll<PlateRack>(nullptr)) {
        // A recipe is listed after the one that makes its dish.
        for (const Recipe& recipe : rack->Traits().recipes) {
            const bool hasDish = !recipe.dish || dishes.contains(*recipe.dish);
            if (hasDish && (FindByName(recipe.ingredient) || supplied.contains(recipe.ingredient))) {
                dishes.insert(recipe.result);
            }
        }
    }
    return dishes;
}

class LongLevels : public Journey, public testing::WithParamInterface<KitchenRecord> {
protected:
    void ForEachLevel(const std::function<void(IMainRestaurant&)>& play) {
        Play("wait 3");
        const int count = Global<AppModel>().GetRestaurantByName(GetParam().sceneName)->levelsCount;
        for (int number = 1; number <= count; ++number) {
            SCOPED_TRACE("level " + std::to_string(number));
            driver::OpenLevel(GetDriver(), GetParam().sceneName, number);
            play(*IMainRestaurant::instance());
        }
    }
};

TEST_P(LongLevels, TheBotWinsThemAllHardOnesNarrowlyAndServesEveryDish) {
    std::set<int> served;
    ForEachLevel([&](IMainRestaurant& level) {
        while (!level.Result()) {
            driver::CookOneStep(GetDriver());
            for (const Waiter* waiter : level.WaitingCustomers()) {
                for (const BaseOrderDetails& dish : waiter->Model().Orders()) {
                    // Noted as it sets off: a customer whose last dish arrives leaves at once.
                    if (dish.IsDelivered) served.insert(dish.ItemType);
                }
            }
        }
        EXPECT_EQ(level.Result(), LevelCompletionStatus::Win);
        const float margin = static_cast<float>(level.CurrentMainGoalValue()) / level.Data().MainGoalValue;
        const Margin& wanted = kMargins[static_cast<std::size_t>(level.Data().DifficultyLevel)];
        const bool combos = level.Data().MainGoalType == MainLevelGoalType::Combos;
        EXPECT_GE(margin, wanted.least);
        EXPECT_LE(margin, combos ? wanted.mostForCombos : wanted.most);
    });
    EXPECT_EQ(served.size(), OrderedDishes(GetParam()));
    // The goals of coins are measured on this path, so each win from the start level on has lowered the pay.
    const PriceTables& tables = PriceTables::Current();
    const int wins = Global<AppModel>().GetRestaurantByName(GetParam().sceneName)->levelsCount -
                     std::max(2, tables.GetTimeupCost(GetParam().sceneName, 1)) + 2;
    EXPECT_EQ(level_records::Difficulty(GetParam().sceneName),
              std::max(-90, -wins * tables.GetTimeupCost(GetParam().sceneName, 2)));
    EXPECT_LT(level_records::Difficulty(GetParam().sceneName), 0);
}

TEST_P(LongLevels, APlayerWhoDoesNothingLosesThemAll) {
    ForEachLevel([&](IMainRestaurant& level) {
        GetDriver().WaitUntil([&] { return level.Result().has_value(); }, 600);
        EXPECT_EQ(level.Result(), LevelCompletionStatus::Loss);
    });
}

TEST_P(LongLevels, NoOrderNeedsEquipmentThatIsStillHidden) {
    ForEachLevel([&](IMainRestaurant& level) {
        const std::set<int> makeable = MakeableDishes();
        const auto& table = Global<AppModel>().RestaurantCSV.Table<OrdersTable>();
        std::set<int> ordered;
        for (const auto& order : table.ConstructOrdersData(level.CurrentLevelOfGame(), GetParam().dishNames)) {
            ordered.insert(order.begin(), order.end());
        }
        EXPECT_THAT(ordered, testing::IsSubsetOf(makeable));
        if (level.CurrentLevelOfGame() == 1) {
            EXPECT_LT(makeable.size(), OrderedDishes(GetParam()) / 2) << "most equipment comes later";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Shipped, LongLevels, testing::ValuesIn(BuiltKitchens()),
                         [](const auto& test) { return TestNameOf(test.param); });

TEST_F(Journey, TheBotWinsTheMiddleLevelOfEachKitchen) {
    Play("wait 3");
    for (const KitchenRecord& kitchen : BuiltKitchens()) {
        const int middle = Global<AppModel>().GetRestaurantByName(kitchen.sceneName)->levelsCount / 2;
        const std::string level = fmt::format("{} {}", kitchen.sceneName, middle);
        EXPECT_TRUE(Play("level " + level + "; autoplay").starts_with("won")) << level;
    }
}

}  // namespace
}  // namespace vantorel
