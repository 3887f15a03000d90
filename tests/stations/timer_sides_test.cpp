// Where the countdowns of the stations stand whose countdown belongs to a spot: each line keeps to the side of its
// spots that its kitchen gives it, so that two lines side by side never seem to swap their timers.

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/scene/search.h"
#include "stations/common/cooking_item.h"
#include "stations/common/spot_list.h"
#include "stations/common/timer.h"
#include "stations/common/timer_position_helper.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

struct TimerSideRow {
    KitchenLevel level;
    const char* supply;
    const char* food;
    /// 1 for the right of the spot, -1 for its left.
    float side;
};

// clang-format off
constexpr TimerSideRow kRows[]{
    {kFish, "RawSalmon", "CookedFish", 1},
    {kLunch, "RawPenne", "PenneCooking", 1},
    {kLunch, "RawSpaghetti", "SpaghettiCooking", -1},
    {kDessert, "RawPancake", "PancakeFrying", 1},
    {kSausages, "RawSausages", "SausageCooking", -1},
    {kSausages, "RawChicken", "ChickenCooking", 1},
    {kDuck, "RawDonut", "DonutFrying", 1},
    {kFishBurger, "RawFish", "FishCooking", -1},
    {kFishBurger, "RawPatty", "PattyCooking", 1},
    {kFrench, "RawFish", "FishCooking", 1},
    {kFrench, "RawEgg", "EggCooking", 1},
    {kLobster, "RawLobster", "LobsterCooking", 1},
};
// clang-format on

using TimerSides = KitchenTest;

/// From `food` to the nearest countdown that stands above it, as a station's does; a juicer's may stand lower.
Vec2 ToNearestTimerAbove(const Object& food) {
    Vec2 nearest{std::numeric_limits<float>::max(), 0};
    for (const Timer* timer : FindAll<Timer>(nullptr)) {
        const Vec2 way = timer->GetObject().WorldPosition() - food.WorldPosition();
        if (way.y > 0.2f && glm::length(way) < glm::length(nearest)) nearest = way;
    }
    return nearest;
}

TEST_F(TimerSides, EachLineKeepsItsTimersOnItsOwnSideOfEverySpot) {
    for (const TimerSideRow& row : kRows) {
        SCOPED_TRACE(testing::Message() << row.level.scene << " " << row.food);
        Open(row.level);
        // Two portions, where there are two spots, so that each countdown is seen beside its own.
        Tap(row.supply);
        Tap(row.supply);
        const std::vector<CookingItem*> foods = FindAll<CookingItem>(nullptr);
        int seen = 0;
        for (const CookingItem* food : foods) {
            if (food->GetObject().Name() != row.food) continue;
            Await([&] { return food->IsTimerActive(); });
            const Vec2 way = ToNearestTimerAbove(food->GetObject());
            EXPECT_GT(way.x * row.side, 0.3f) << "at " << food->GetObject().WorldPosition().x;
            EXPECT_LT(glm::length(way), 1.3f);
            ++seen;
        }
        EXPECT_GE(seen, 1);
    }
}

TEST_F(TimerSides, AGroupHoldsOneLineAndHasNoPlaceBeyondItsSpots) {
    Open(kLunch);
    auto& helper = TimerPositionHelper::Of(The<SpotList>("PennePots").GetObject());
    const SpotList& penne = The<SpotList>("PennePots");
    const SpotList& spaghetti = The<SpotList>("SpaghettiPots");
    EXPECT_NO_THROW(helper.PlaceGroup(TimerSide::Right, penne, {0.75f, 0.6f})) << "the same line again";
    EXPECT_THROW(helper.PlaceGroup(TimerSide::Right, spaghetti, {0.75f, 0.6f}), std::logic_error);
    EXPECT_LT(helper.GetLeftTimerPosition(0).x, spaghetti.At(0).spawnPoint->WorldPosition().x);
    EXPECT_GT(helper.GetRightTimerPosition(0).x, penne.At(0).spawnPoint->WorldPosition().x);
    EXPECT_THROW(helper.GetRightTimerPosition(penne.Count()), std::out_of_range);
}

}  // namespace
}  // namespace vantorel
