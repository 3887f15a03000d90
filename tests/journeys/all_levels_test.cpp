// The shipped levels, played by the bot and by a player who does nothing.

#include <set>

#include "driver/bot/bot.h"
#include "level/config/app_model.h"
#include "level/customers/waiter.h"
#include "level/engine/i_main_restaurant.h"
#include "support/journey.h"

namespace vantorel {
namespace {

/// The bot's score as a multiple of the goal: at most this on a hard level, and at least that on any other.
constexpr float kCloseMargin = 1.35f;
constexpr float kComfortableMargin = 1.3f;
/// One chain more or less makes a large difference.
constexpr float kCloseComboMargin = 1.5f;

struct Kitchen {
    const char* scene;
    size_t dishes;
};

void PrintTo(const Kitchen& kitchen, std::ostream* out) {
    *out << kitchen.scene;
}

class LongLevels : public Journey, public testing::WithParamInterface<Kitchen> {
protected:
    void ForEachLevel(const std::function<void(IMainRestaurant&)>& play) {
        Play("wait 3");
        const int count = Global<AppModel>().GetRestaurantByName(GetParam().scene)->levelsCount;
        for (int number = 1; number <= count; ++number) {
            SCOPED_TRACE("level " + std::to_string(number));
            driver::OpenLevel(GetDriver(), GetParam().scene, number);
            play(MainRestaurantReferenceHolder::Get());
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
                    if (dish.HasTransferredToWaiter) served.insert(dish.ItemType);
                }
            }
        }
        EXPECT_EQ(level.Result(), LevelCompletionStatus::Win);
        const float margin = static_cast<float>(level.CurrentMainGoalValue()) / level.Data().MainGoalValue;
        if (level.Data().DifficultyLevel == LevelData::LevelDifficult::Normal) {
            EXPECT_GE(margin, kComfortableMargin);
        } else {
            const bool combos = level.Data().MainGoalType == MainLevelGoalType::Combos;
            EXPECT_LE(margin, combos ? kCloseComboMargin : kCloseMargin);
        }
    });
    EXPECT_EQ(served.size(), GetParam().dishes);
}

TEST_P(LongLevels, APlayerWhoDoesNothingLosesThemAll) {
    ForEachLevel([&](IMainRestaurant& level) {
        GetDriver().WaitUntil([&] { return level.Result().has_value(); }, 600);
        EXPECT_EQ(level.Result(), LevelCompletionStatus::Loss);
    });
}

INSTANTIATE_TEST_SUITE_P(Shipped, LongLevels,
                         testing::Values(Kitchen{"BurgerResturant", 9}, Kitchen{"DonutResturant", 10},
                                         Kitchen{"FishRestaurant", 8}));

TEST_F(Journey, TheBotWinsALevelOfEachKitchen) {
    for (const char* level : {"BurgerResturant 10", "DonutResturant 12", "FishRestaurant 14"}) {
        EXPECT_TRUE(Play(std::string("level ") + level + "; autoplay").starts_with("won")) << level;
    }
}

}  // namespace
}  // namespace vantorel
