// What sets the French bistro apart: ovens that take a tap of their own, whose doors shut over a roasting chicken and
// let down when it burns, and pans that the fish and the eggs share.

#include "core/model/items.h"
#include "core/save/gprefs.h"
#include "stations/common/plate_rack.h"
#include "stations/french/french_item.h"
#include "support/kitchen_test.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using enum CookedState;
using Dish = Items::FrenchItems;

// The door test relies on this level opening with a single oven, while the tests that need two
// pans open kFrench instead.
constexpr KitchenLevel kFirstLevel{"French", 1};

using FrenchSpots = ModelTest;

// No kitchen is opened here. The lists are asked for again after each SetInt, so a purchase has to
// show in the count as soon as its flag is saved.
TEST_F(FrenchSpots, TheThirdOvenAloneGivesThreeAndTheSecondPanTwo) {
    EXPECT_EQ(FrenchOvens()->Count(), 1);
    // The second oven's flag stays unset, so the count goes from 1 straight to 3.
    GPrefs::SetInt(StationOf(FrenchItem::French_ChickenOven_3).Key(), 1);
    EXPECT_EQ(FrenchOvens()->Count(), 3);
    EXPECT_EQ(StationOf(FrenchItem::French_ChickenOven_3).Key(), "_FrenchFrench_ChickenOven_3");

    EXPECT_EQ(FrenchPans()->Count(), 1);
    GPrefs::SetInt(StationOf(FrenchItem::French_FishEggPan_2).Key(), 1);
    EXPECT_EQ(FrenchPans()->Count(), 2);
    // Buying a pan adds no plate: the pans went from 1 to 2, and the plates they serve are still
    // at 1.
    EXPECT_EQ(FrenchFishEggPlates()->Count(), 1);
}

using FrenchBistro = KitchenTest;

TEST_F(FrenchBistro, WithOnlyTheThirdOvenBoughtEveryOvenIsOpenAndTakesATapOfItsOwn) {
    // The driver has to exist before the flag is written, because the save store is the game's
    // only from then on. The flag in turn has to be there before Open builds the kitchen.
    GetDriver();
    GPrefs::SetInt(StationOf(FrenchItem::French_ChickenOven_3).Key(), 1);
    Open(kFirstLevel);
    const SpotList& ovens = The<SpotList>("Ovens");
    ASSERT_EQ(ovens.Count(), 3);
    EXPECT_EQ(CountOf("oven_cover"), 0) << "no oven is locked";
    // The second oven is tapped while the first is still free, so a tap that merely filled the
    // first free oven would be caught.
    Tap("Oven2");
    EXPECT_TRUE(ovens.At(1).item);
    EXPECT_FALSE(ovens.At(0).item) << "though the first oven was free";
    Tap("Oven1");
    EXPECT_TRUE(ovens.At(0).item);
    Tap("Oven2");
    EXPECT_EQ(CountOf("ChickenCooking"), 2) << "a full oven ignores its tap";
    // Unlike an oven, the tray names no target. With ovens 0 and 1 taken its chicken goes to index
    // 2, and the next tap finds no free oven and adds nothing.
    Tap("RawChicken");
    EXPECT_TRUE(ovens.At(2).item) << "the tray fills the oven that is left";
    Tap("RawChicken");
    EXPECT_EQ(CountOf("ChickenCooking"), 3);
}

TEST_F(FrenchBistro, ADoorShutsOverARoastingChickenAndLetsDownWhenItBurnsThoughTheOvenStaysTaken) {
    Open(kFirstLevel);
    const SpotList& ovens = The<SpotList>("Ovens");
    ASSERT_EQ(ovens.Count(), 1);
    const Spot& oven = ovens.At(0);
    // The shut door is the spot's whileTaken object and the lowered one its whileFree object. Each
    // call also checks that exactly one of the two is active.
    const auto doorIsShut = [&] {
        EXPECT_NE(oven.whileTaken->IsActiveSelf(), oven.whileFree->IsActiveSelf()) << "one door, shut or down";
        return oven.whileTaken->IsActiveSelf();
    };
    EXPECT_FALSE(doorIsShut());
    Tap("RawChicken");
    EXPECT_TRUE(doorIsShut());
    AwaitState("ChickenCooking", cooked);
    EXPECT_TRUE(doorIsShut());
    AwaitState("ChickenCooking", overCooked);
    EXPECT_FALSE(doorIsShut()) << "the smoke comes out";
    EXPECT_EQ(burns, 1);

    // A lowered door does not mean a free oven. Both ways of adding a chicken are tried, the
    // oven's own tap and the tray, and both must be refused while the burnt one is there.
    Tap("Oven1");
    Tap("RawChicken");
    EXPECT_EQ(CountOf("ChickenCooking"), 1) << "the burnt chicken holds its oven";
    Tap("ChickenCooking");
    Wait(1);
    EXPECT_EQ(throws, 1);
    EXPECT_FALSE(oven.item);
    EXPECT_FALSE(doorIsShut());
    // The count is 1 as before, but this is a new chicken: the oven was seen empty just above.
    Tap("Oven1");
    EXPECT_EQ(CountOf("ChickenCooking"), 1);
    EXPECT_TRUE(doorIsShut());
}

TEST_F(FrenchBistro, FishAndEggsShareThePansAndEachBecomesItsOwnDishWithoutToppings) {
    Open(kFrench);
    const SpotList& pans = The<SpotList>("Pans");
    ASSERT_EQ(pans.Count(), 2);
    // The egg and the fish take one pan each, so the second egg finds none and the egg count stays
    // at 1.
    Tap("RawEgg");
    Tap("RawFish");
    Tap("RawEgg");
    EXPECT_EQ(CountOf("EggCooking"), 1) << "both pans are taken";
    EXPECT_EQ(CountOf("FishCooking"), 1);

    auto& plates = The<PlateRack>("FishEggPlates");
    AwaitState("EggCooking", cooked);
    Tap("EggCooking");
    ASSERT_TRUE(plates.DishAt(0));
    EXPECT_EQ(plates.DishAt(0)->itemType, static_cast<int>(Dish::SimpleEgg));
    AwaitState("FishCooking", cooked);
    Tap("FishCooking");
    // The potatoes are tapped with both dishes on their plates, and neither itemType may change.
    // The egg was served first and holds plate 0, the fish plate 1.
    Tap("Potatoes");
    ASSERT_TRUE(plates.DishAt(1));
    EXPECT_EQ(plates.DishAt(1)->itemType, static_cast<int>(Dish::SimpleFish));
    EXPECT_EQ(plates.DishAt(0)->itemType, static_cast<int>(Dish::SimpleEgg));
    EXPECT_FALSE(pans.At(0).item);
    EXPECT_FALSE(pans.At(1).item);
    EXPECT_EQ(Play("get restaurant_french_opened"), "restaurant_french_opened=1\n");
}

TEST_F(FrenchBistro, TheJuicersHandleOpensForThePourAndShutsBeforeTheGlassesAreFull) {
    Open(kFrench);
    // Handle and stream are compared on each call, so the Await below repeats these checks every
    // time it asks its condition.
    const auto pouring = [] {
        const bool open = CountOf("juice_handle_open") == 1;
        EXPECT_NE(open, CountOf("juice_handle_shut") == 1) << "one handle, open or shut";
        EXPECT_EQ(open, CountOf("juice_pour_full") == 1) << "the stream flows while the handle is open";
        return open;
    };
    EXPECT_FALSE(pouring());
    Tap("Juicer");
    EXPECT_TRUE(pouring());
    Await([&] { return !pouring(); });
    // The order matters: the handle shuts while there is still no JuiceGlass, and the full glasses
    // appear only after that.
    EXPECT_EQ(CountOf("JuiceGlass"), 0);
    Await([] { return CountOf("JuiceGlass") > 0; });
    EXPECT_FALSE(pouring());
}

}  // namespace
}  // namespace vantorel
