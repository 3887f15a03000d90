// What is particular to the fish-burger shack: bare buns, patties that wait for them, and where each line's timer
// stands.

#include "core/model/items.h"
#include "core/save/gprefs.h"
#include "engine/scene/search.h"
#include "stations/common/cooking_item.h"
#include "stations/common/plate_rack.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using Dish = Items::FishBurgerItems;
using FishBurgerShack = KitchenTest;

// A null from DishAt becomes -1, so a check can compare a plate that has no dish without
// dereferencing null.
int DishOn(const PlateRack& plates, int index) {
    const ReadyDish* dish = plates.DishAt(index);
    return dish ? dish->itemType : -1;
}

// A bun on its plate is already a ReadyDish, and its itemType stays UnwantedOrder until a patty
// lands on it. The cast lets it be compared with the int that DishOn returns.
constexpr int kBareBun = static_cast<int>(Dish::UnwantedOrder);

TEST_F(FishBurgerShack, ABareBunIsNoDishAndAPattyWithoutOneStaysOnItsPanAndBurns) {
    Open(kFishBurger);
    auto& buns = The<PlateRack>("BurgerPlates");
    Tap("Bread");
    Tap("Bread");
    EXPECT_EQ(DishOn(buns, 0), kBareBun);
    EXPECT_EQ(DishOn(buns, 1), kBareBun);
    Tap("Tomatoes");
    EXPECT_EQ(DishOn(buns, 0), kBareBun) << "a vegetable needs a patty first";
    EXPECT_EQ(DishOn(buns, 1), kBareBun);

    // The last tap asks the cooked patty to leave its pan, but nothing here checks that it did.
    // Callers check for themselves, which lets the third call below use the same steps for a patty
    // that has to stay.
    const auto fry = [&] {
        Tap("RawPatty");
        AwaitState("PattyCooking", CookedState::cooked);
        Tap("PattyCooking");
    };
    fry();
    EXPECT_EQ(DishOn(buns, 0), static_cast<int>(Dish::SimpleBurger)) << "the first bare bun takes the patty";
    fry();
    EXPECT_EQ(DishOn(buns, 1), static_cast<int>(Dish::SimpleBurger));
    // The cucumber goes to plate 0, the first plain burger, so the onions have only plate 1 left
    // to take them. Both buns have their patty by now, which is what the next fry relies on.
    Tap("Cucumber");
    Tap("Onions");
    EXPECT_EQ(DishOn(buns, 0), static_cast<int>(Dish::BurgerWithCucumber));
    EXPECT_EQ(DishOn(buns, 1), static_cast<int>(Dish::BurgerWithOnions)) << "onions pass the topped burger by";

    fry();
    EXPECT_EQ(CountOf("PattyCooking"), 1) << "no bun is bare, so the patty stays";
    // The refused tap must not stop the cooking: the same patty goes on from cooked to overCooked
    // in its pan.
    AwaitState("PattyCooking", CookedState::overCooked);
    EXPECT_EQ(Play("get restaurant_fishBurger_opened"), "restaurant_fishBurger_opened=1\n");
}

TEST_F(FishBurgerShack, BurgersAndFishFreeTheirPlateAtTakeOffAndACupFreesItsCoasterOnArrival) {
    Open(kFishBurger);
    Tap("Bread");
    Tap("RawPatty");
    AwaitState("PattyCooking", CookedState::cooked);
    Tap("PattyCooking");
    Order(Dish::SimpleBurger);
    // There is no Wait between this tap and the next bun. The test above puts two buns on plates 0
    // and 1 of this same level, so if the flying burger still held plate 0, the new bun would not
    // be found there.
    Tap("Burger");
    Tap("Bread");
    EXPECT_EQ(DishOn(The<PlateRack>("BurgerPlates"), 0), kBareBun) << "a new bun during the flight";

    Tap("RawFish");
    AwaitState("FishCooking", CookedState::cooked);
    Tap("FishCooking");
    Order(Dish::SimpleFish);
    Tap("Fish");
    Tap("RawFish");
    AwaitState("FishCooking", CookedState::cooked);
    Tap("FishCooking");
    EXPECT_EQ(DishOn(The<PlateRack>("FishPlates"), 0), static_cast<int>(Dish::SimpleFish));

    const SpotList& glasses = The<SpotList>("Glasses");
    ASSERT_EQ(glasses.Count(), 3) << "the level's own purchases";
    Tap("Juicer");
    // All three cups must be full before one is sent off. Otherwise an empty coaster would give
    // GetSpawnIndex a value, and the check made during the flight would say nothing about the cup
    // in the air.
    Await([&] { return CountOf("JuiceGlass") == 3; });
    Order(Dish::Coffee);
    // Three objects share the name JuiceGlass, so the cup is tapped through its own spot. That
    // fixes which coaster has to come free: index 0, as the last check expects.
    GetDriver().Tap(FindTapPoint(glasses.At(0).item->GetObject()).value());
    Wait(0.25f);
    EXPECT_FALSE(glasses.GetSpawnIndex()) << "the coaster is taken while the cup flies";
    Wait(3);
    EXPECT_EQ(CountOf("JuiceGlass"), 2);
    EXPECT_EQ(glasses.GetSpawnIndex(), 0);
}

TEST_F(FishBurgerShack, TheThirdFlagAloneGivesThreeAndOneCoffeeRunFillsEveryCup) {
    for (const char* key :
         {"_FishBurgerFishBurger_FishPan_3", "_FishBurgerFishBurger_BurgerPan_3", "_FishBurgerFishBurger_FishPlate_3",
          "_FishBurgerFishBurger_BurgerPlate_3", "_FishBurgerFishBurger_CoffeeGlass3"}) {
        Set(key, "1");
    }
    // The burger line's first level, before any purchase sets the second flag of its pans, plates or cups.
    Open({kFishBurger.scene, 5});
    // Three is not the number of flags set: each list has only its third flag, and that one flag
    // counts for the second place as well.
    for (const char* list : {"FishPans", "PattyPans", "FishPlates", "BurgerPlates", "Glasses"}) {
        EXPECT_EQ(The<SpotList>(list).Count(), 3) << list;
    }
    Tap("Juicer");
    // The wait ends at the first sight of a cup, so the count of three right after it shows that
    // the cups fill together and not one after another.
    Await([&] { return CountOf("JuiceGlass") > 0; });
    EXPECT_EQ(CountOf("JuiceGlass"), 3);
}

}  // namespace
}  // namespace vantorel
