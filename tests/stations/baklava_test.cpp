// What is particular to the baklava café: plates that take coffee, baklava and rolls in plate order, ovens whose
// batches are pieces on plates of their own, and machines that run with every spot taken.

#include "core/model/items.h"
#include "engine/input/hit_test.h"
#include "stations/common/batch_oven.h"
#include "stations/common/plate_rack.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using Dish = Items::BaklavaItems;

// The helpers work through taps, as a player would, and leave the kitchen at rest before they
// return, so that the tests can count right after them.
class BaklavaCafe : public KitchenTest {
protected:
    // An empty plate gives -1, which no dish has, so one comparison covers both the presence and
    // the kind of a dish.
    static int DishOn(const PlateRack& plates, int index) {
        const ReadyDish* dish = plates.DishAt(index);
        return dish ? dish->itemType : -1;
    }
    static PlateRack& Combinations() { return The<PlateRack>("CombinationPlates"); }
    // Counts taken spots of a list, not objects in the scene.
    static int Pieces(std::string_view list) {
        const auto& spots = The<SpotList>(list);
        int taken = 0;
        for (int index = 0; index < spots.Count(); ++index) taken += spots.At(index).item ? 1 : 0;
        return taken;
    }
    /// Bakes a batch in the oven, and shares it out.
    void Bake(const std::string& oven) {
        // The oven must be empty and at least one piece gone. With all the pieces in place the
        // second tap leaves the batch in the oven, where it goes on to burn.
        Tap(oven);
        AwaitState(oven, CookedState::cooked);
        Tap(oven);
    }
    /// Runs the machine until it has shared out.
    void Run(const std::string& machine) {
        Tap(machine);
        EXPECT_TRUE(The<ItemWithTimers>(machine).IsTimerActive()) << machine << " runs on a tap";
        Await([&] { return !The<ItemWithTimers>(machine).IsTimerActive(); });
        // The timer's end and the landing of the items are not the same moment, so a short wait
        // keeps the counts after it right.
        Wait(0.1f);
    }
    // Needs a dish on that plate. It is tapped at its own place and not by name, because several
    // plates may hold dishes of one name. The wait is short enough to catch the dish still in
    // flight.
    void Deliver(const PlateRack& plates, int index) {
        GetDriver().Tap(FindTapPoint(plates.DishAt(index)->GetObject()).value());
        Wait(0.25f);
    }
};

TEST_F(BaklavaCafe, AnItemGoesToTheFirstPlateThatTakesItEvenWhenThatPlateIsEmpty) {
    Open(kBaklava);
    PlateRack& plates = Combinations();
    ASSERT_EQ(plates.Count(), 3) << "the level's own purchases";
    Bake("BaklavaOven");
    Tap("Baklava");
    Tap("Baklava");
    EXPECT_EQ(DishOn(plates, 0), static_cast<int>(Dish::OnlyBaklava));
    EXPECT_EQ(DishOn(plates, 1), static_cast<int>(Dish::OnlyBaklava)) << "a plate takes one baklava";
    // The order comes before the tap, so that there is a customer for the dish to fly to.
    Order(Dish::OnlyBaklava);
    Deliver(plates, 0);
    EXPECT_EQ(DishOn(plates, 0), -1) << "the plate is free while its dish flies";

    // Plate 0 is empty again and plate 1 holds baklava. The first coffee takes plate 0, although
    // it would complete plate 1, and the second one goes to plate 1.
    Run("CoffeeMachine");
    Tap("Coffee");
    EXPECT_EQ(DishOn(plates, 0), static_cast<int>(Dish::OnlyCoffee)) << "the empty plate comes first";
    EXPECT_EQ(DishOn(plates, 1), static_cast<int>(Dish::OnlyBaklava));
    Tap("Coffee");
    EXPECT_EQ(DishOn(plates, 1), static_cast<int>(Dish::CoffeeAndBaklava));

    // A roll passes the plate with coffee alone by, and goes to the one with both.
    Bake("SweetRollOven");
    Tap("PinkSweetRoll");
    EXPECT_EQ(DishOn(plates, 0), static_cast<int>(Dish::OnlyCoffee));
    EXPECT_EQ(DishOn(plates, 1), static_cast<int>(Dish::CoffeeAndBaklavaAndPinkSweetRoll));
    // Plate 0 has no baklava, plate 1 already has its roll and plate 2 is empty, so this tap has
    // nowhere to go.
    Tap("YellowSweetRoll");
    EXPECT_EQ(DishOn(plates, 2), -1) << "a roll never begins a plate";
    // Just the pink roll is gone. Had the yellow one been spent as well, 7 would be left.
    EXPECT_EQ(Pieces("RollPieces"), 8);
    EXPECT_EQ(Play("get restaurant_baklava_opened"), "restaurant_baklava_opened=1\n");
}

TEST_F(BaklavaCafe, AnOvenRefillsOnlyThePiecesThatAreGoneAndBurnsWhileNoneIs) {
    Open(kBaklava);
    Bake("BaklavaOven");
    EXPECT_EQ(Pieces("BaklavaPieces"), 3);
    Tap("Baklava");
    EXPECT_EQ(Pieces("BaklavaPieces"), 2);
    // A full batch is baked for one gap. One piece fills it, the rest is dropped and the oven is
    // empty again.
    Bake("BaklavaOven");
    EXPECT_EQ(Pieces("BaklavaPieces"), 3);
    EXPECT_FALSE(The<BatchOven>("BaklavaOven").IsLoaded());

    // Now all three pieces are in place, so the tap on the cooked batch shares nothing out.
    Tap("BaklavaOven");
    AwaitState("BaklavaOven", CookedState::cooked);
    Tap("BaklavaOven");
    EXPECT_TRUE(The<BatchOven>("BaklavaOven").IsLoaded()) << "no piece is gone, so the batch stays in";
    AwaitState("BaklavaOven", CookedState::overCooked);
    EXPECT_EQ(burns, 1);
}

TEST_F(BaklavaCafe, TheCoffeeMachineAndTheIceMakerRunWithEverySpotTakenAndFillOnlyTheFreeOnes) {
    Open(kBaklava);
    for (const auto& [machine, spots, item] :
         {std::tuple{"CoffeeMachine", "CoffeeCups", "Coffee"}, std::tuple{"IceMaker", "IceCupPlates", "IceCup"}}) {
        SCOPED_TRACE(machine);
        const SpotList& list = The<SpotList>(spots);
        ASSERT_EQ(list.Count(), 3);
        Run(machine);
        EXPECT_EQ(CountOf(item), 3);
        // The second run starts with all three spots taken, and the machine still accepts the tap.
        Run(machine);
        EXPECT_EQ(CountOf(item), 3) << "nothing lands on a taken spot";
    }
    // A cup takes one sauce and then only its own fruit.
    Tap("PurpleColor");
    // The first purple sauce went to cup 0 and strawberry does not go with it. The second purple
    // passes that cup by and goes to cup 1. Banana then lands on cup 0, and grapes go to cup 1
    // because cup 0 has its fruit.
    Tap("Stawberry");
    Tap("PurpleColor");
    Tap("Banana");
    Tap("Grapes");
    PlateRack& cups = The<PlateRack>("IceCupPlates");
    EXPECT_EQ(DishOn(cups, 0), static_cast<int>(Dish::IceFlakesWithPurpleSauceAndBananas));
    EXPECT_EQ(DishOn(cups, 1), static_cast<int>(Dish::IceFlakesWithPurpleSauceAndGrapes));
    // A cup of plain ice counts as this dish until it gets a sauce.
    EXPECT_EQ(DishOn(cups, 2), static_cast<int>(Dish::UnwantedOrder));
}

}  // namespace
}  // namespace vantorel
