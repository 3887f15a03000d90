// What is particular to the hot-dog stand: its frying spots, and where sausages and sprinkles go.

#include "core/model/items.h"
#include "core/save/gprefs.h"
#include "stations/common/cooking_item.h"
#include "stations/common/plate_rack.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using Dish = Items::HotDogItem;
using HotDogStand = KitchenTest;

// Gives -1 when DishAt returns null, so the tests can compare plates by number whether or not they
// hold a dish.
int DishOn(const PlateRack& plates, int index) {
    const ReadyDish* dish = plates.DishAt(index);
    return dish ? dish->itemType : -1;
}

TEST_F(HotDogStand, OnlyTheFryersFirstUpgradeOpensItsSecondSpotAndTheThirdFlagAloneGivesThree) {
    // The saved value is neither a count nor a threshold: 2 opens the second spot, while 3 gives
    // one spot again, just as 0 and 1 do.
    const struct {
        int fryerSpot;
        int spots;
    } cases[]{{0, 1}, {1, 1}, {2, 2}, {3, 1}};
    for (const auto& [fryerSpot, spots] : cases) {
        SCOPED_TRACE(fryerSpot);
        GetDriver();  // The save store is the game's from here on.
        GPrefs::SetInt("HotDog_FryerSpot", fryerSpot);
        GPrefs::SetInt("HotDog_HOTDOG_PLATE3", 1);
        GPrefs::SetInt("HotDog_HOTDOG_PAN3", 1);
        // The donut line's first level, before its fryer's upgrade is recommended.
        Open({kHotDog.scene, 7});
        // Only the frying spots follow the value of the case. Plates and pans have their third
        // flag set in every round and must stay at three throughout.
        EXPECT_EQ(The<SpotList>("FryingSpots").Count(), spots);
        EXPECT_EQ(The<SpotList>("HotDogPlates").Count(), 3);
        EXPECT_EQ(The<SpotList>("Pans").Count(), 3);
    }
}

TEST_F(HotDogStand, ABareBunIsNoDishAndASausageWaitsInItsPanForABunWithoutOne) {
    Open(kHotDog);
    auto& buns = The<PlateRack>("HotDogPlates");
    Tap("Bread");
    EXPECT_EQ(DishOn(buns, 0), static_cast<int>(Dish::UnwantedOrder));
    Tap("RawSausage");
    AwaitState("Sausage", CookedState::cooked);
    Tap("Sausage");
    EXPECT_EQ(DishOn(buns, 0), static_cast<int>(Dish::SimpleHotDog));

    Tap("RawSausage");
    AwaitState("Sausage", CookedState::cooked);
    Tap("Sausage");
    // The tap on the second cooked sausage moves nothing, so it is still counted here, and the hot
    // dog on plate 0 keeps the sausage it had.
    EXPECT_EQ(CountOf("Sausage"), 1) << "the only bun has its sausage";
    EXPECT_EQ(DishOn(buns, 0), static_cast<int>(Dish::SimpleHotDog));
    Tap("Cheese");
    EXPECT_EQ(DishOn(buns, 0), static_cast<int>(Dish::HotDogWithCheese));
    // The cheese has already changed the itemType, so the onion finds no plain hot dog and must
    // leave plate 0 as it is.
    Tap("Onion");
    EXPECT_EQ(DishOn(buns, 0), static_cast<int>(Dish::HotDogWithCheese)) << "one topping to a hot dog";
    EXPECT_EQ(Play("get restaurant_hotdog_opened"), "restaurant_hotdog_opened=1\n");
}

TEST_F(HotDogStand, APlainDonutIsADishAndEachSprinkleFindsItsOwnGlaze) {
    // The second plate is bought before Open so that a vanilla and a chocolate donut can lie side
    // by side.
    Set("HotDog_HOTDOG_DONUTPLATE2", "1");
    Open(kHotDog);
    auto& donuts = The<PlateRack>("DonutPlates");
    const auto fry = [&] {
        Tap("RawDonut");
        AwaitState("DonutFrying", CookedState::cooked);
        Tap("DonutFrying");
    };
    fry();
    EXPECT_EQ(DishOn(donuts, 0), static_cast<int>(Dish::SimpleDonut));
    // The glazes depend on this order. Vanilla is tapped while plate 0 has the only donut, and
    // chocolate once plate 1 has the only unglazed one.
    Tap("Vanilla");
    fry();
    Tap("Chocolate");
    Tap("Coconut");
    EXPECT_EQ(DishOn(donuts, 0), static_cast<int>(Dish::DonutWithVanilla)) << "coconut passes the vanilla donut by";
    EXPECT_EQ(DishOn(donuts, 1), static_cast<int>(Dish::DonutWithChocolateWithCoconut));
    // Biscuits go with vanilla as coconut goes with chocolate, so this tap changes plate 0
    // although the donut on plate 1 was the last to be topped.
    Tap("Biscuits");
    EXPECT_EQ(DishOn(donuts, 0), static_cast<int>(Dish::DonutWithVanillaWithBiscuits));

    // Frying needs no free plate, only serving does: the third donut cooks as usual and then stays
    // in the fryer when tapped.
    fry();
    EXPECT_EQ(CountOf("DonutFrying"), 1) << "both plates are taken";
}

}  // namespace
}  // namespace vantorel
