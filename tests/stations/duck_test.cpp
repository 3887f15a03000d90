// What is particular to the duck-and-donut kitchen: its shared frying spots, and when each line's plates come free.

#include "core/model/items.h"
#include "core/save/gprefs.h"
#include "stations/common/cooking_item.h"
#include "stations/common/plate_rack.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using Dish = Items::DucksItem;
using DuckKitchen = KitchenTest;

// The donut line's first level, before any fryer purchase is recommended.
constexpr KitchenLevel kFirstDonuts{kDuck.scene, 5};

TEST_F(DuckKitchen, TheFryingSpotCountOpensBasinsInOrderAndBringsOutTheSecondFryerWhenBoughtOrNeeded) {
    const struct {
        int fryerSpot;  // 0 leaves the key absent
        bool secondBought;
        int spots;
        int fryers;
        int lids;
    } cases[]{{0, false, 1, 1, 1}, {2, false, 2, 1, 0}, {2, true, 2, 2, 2}, {3, false, 3, 2, 1}, {4, true, 4, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fryerSpot << (c.secondBought ? " with the second fryer" : ""));
        GetDriver();  // The save store is the game's from here on.
        if (c.fryerSpot > 0) GPrefs::SetInt("_DuckFryerSpot", c.fryerSpot);
        GPrefs::SetInt("_DuckDuck_DonutFryer2", c.secondBought ? 1 : 0);
        Open(kFirstDonuts);
        const SpotList& basins = The<SpotList>("Basins");
        ASSERT_EQ(basins.Count(), c.spots);
        EXPECT_EQ(CountOf("fryer_0"), c.fryers);
        EXPECT_EQ(CountOf("fryer_lid"), c.lids);
        for (int index = 0; index < basins.Count(); ++index) {
            EXPECT_EQ(basins.At(index).station->name, index < 2 ? "Duck_DonutFryer1" : "Duck_DonutFryer2") << index;
        }
    }
}

TEST_F(DuckKitchen, ADuckFreesItsPlateAsItTakesOffAndADonutOnlyWhenItArrives) {
    Open(kDuck);
    const auto& ducks = The<SpotList>("DuckPlates");
    const auto& donuts = The<SpotList>("DonutPlates");
    Tap("RawDuck");
    Tap("RawDonut");
    AwaitState("DuckCooking", CookedState::cooked);
    Tap("DuckCooking");
    AwaitState("DonutFrying", CookedState::cooked);
    Tap("DonutFrying");
    ASSERT_TRUE(ducks.At(0).item);
    ASSERT_TRUE(donuts.At(0).item);

    Order(Dish::SimpleDuck);
    Order(Dish::SimpleDonut);
    Play("tap Duck; tap Donut");
    EXPECT_FALSE(ducks.At(0).item) << "the duck's plate takes the next duck at once";
    EXPECT_TRUE(donuts.At(0).item) << "the donut keeps its plate while it flies";
    Wait(2);
    EXPECT_FALSE(donuts.At(0).item);
    EXPECT_EQ(Served(), 2);
}

}  // namespace
}  // namespace vantorel
