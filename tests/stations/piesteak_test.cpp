// What is particular to the pie-and-steak tavern: a steak that a quick second tap only bins, an oven that pies and
// polentas share, and a cake oven that only its batter loads and that never smokes empty.

#include "core/model/items.h"
#include "stations/common/batch_oven.h"
#include "stations/common/cooking_item.h"
#include "stations/common/plate_rack.h"
#include "stations/piesteak/cake_oven.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using Dish = Items::PieSteakItems;
using PieSteakTavern = KitchenTest;

TEST_F(PieSteakTavern, ASteakTappedAgainWhileARefusedTapWaitsIsBinnedButAPieIsOffered) {
    const struct {
        const char* plates;
        const char* dish;
        const char* food;
        const char* topping;
        Dish order;
        bool binned;
    } cases[]{{"SteakPlates", "Steak", "RawSteak", "Cheese", Dish::SteakWithCheese, true},
              {"PiePolentaPlates", "PiePolenta", "RawPie", "Bread", Dish::PieWithBread, false}};
    for (const auto& [plates, dish, food, topping, order, binned] : cases) {
        SCOPED_TRACE(dish);
        Open(kPieSteak);
        // The count of throws is carried from row to row unless it is cleared here. Served() is
        // not cleared by hand: the steak row ends with 1 and the pie row expects 1 again, so the
        // test relies on the newly opened kitchen starting that count afresh.
        throws = 0;
        auto& rack = The<PlateRack>(plates);
        Order(order);
        // Refused, since the customer wants it topped; topped at once, and tapped again within the window.
        ReadyDish& first = rack.StartDish(0, food);
        Play(std::string("tap ") + dish + "; wait 0.1");
        // From here the dish matches the order, so the second tap could deliver it. The steak is
        // binned all the same, because 0.1 s after a refused tap counts as a double tap; the pie
        // is served.
        first.AddItem(topping);
        Play(std::string("tap ") + dish + "; wait 1");
        EXPECT_EQ(throws, binned ? 1 : 0);
        EXPECT_EQ(Served(), binned ? 0 : 1);
        // Thrown or served, the dish has left, so plate 0 is the first free one again.
        EXPECT_EQ(rack.GetSpawnIndex(), 0);
        // The binned steak left its customer unserved, and the same order is used for the second
        // steak. The pie's order is already filled, so its row ends here.
        if (!binned) continue;

        // Once the window has passed, the tap offers it again.
        ReadyDish& second = rack.StartDish(0, food);
        // Waiting 0.6 s instead of 0.1 s lets the refused tap expire. The next tap counts as a
        // first one and delivers, and the throws stay at 1.
        Play(std::string("tap ") + dish + "; wait 0.6");
        second.AddItem(topping);
        Play(std::string("tap ") + dish + "; wait 1");
        EXPECT_EQ(throws, 1);
        EXPECT_EQ(Served(), 1);
    }
}

TEST_F(PieSteakTavern, TheCakeOvenIgnoresTapsWhenEmptyAndNeverSmokesWithoutABatch) {
    Open(kPieSteak);
    const auto& oven = The<CakeOven>("CakeOven");
    Tap("CakeOven");
    EXPECT_FALSE(oven.IsLoaded()) << "only the batter loads it";
    EXPECT_FALSE(oven.IsDoorShut());

    Tap("CakeBatter");
    EXPECT_TRUE(oven.IsLoaded());
    EXPECT_TRUE(oven.IsDoorShut());
    EXPECT_TRUE(oven.IsSmoking());
    // The oven is already loaded. This tap must not add a batch: one burn and one throw are all
    // that follow.
    Tap("CakeBatter");
    AwaitState("CakeOven", CookedState::overCooked);
    EXPECT_EQ(burns, 1);
    Tap("CakeOven");
    EXPECT_EQ(throws, 1) << "a burnt batch tapped away is counted";
    Wait(1);
    EXPECT_FALSE(oven.IsLoaded());
    EXPECT_FALSE(oven.IsDoorShut());
    EXPECT_FALSE(oven.IsSmoking());

    // The count still holds the 1 from the burnt batch, so the double tap is uncounted if it stays
    // at 1. No cake may have reached a stand either.
    Tap("CakeBatter");
    AwaitState("CakeOven", CookedState::cooked);
    DoubleTap("CakeOven");
    Wait(1);
    EXPECT_EQ(throws, 1) << "a double tap bins it uncounted";
    EXPECT_FALSE(oven.IsSmoking());
    EXPECT_EQ(CountOf("Cake"), 0);
}

TEST_F(PieSteakTavern, ABatchGivesOneCakeForEachFreeStandAndLosesTheRest) {
    // The flag is set before the kitchen opens, and the check after opening makes sure that there
    // really are three stands to fill.
    Set("_PieSteakPieSteak_CakeOvenSpot3", "1");
    Open(kPieSteak);
    const auto& oven = The<CakeOven>("CakeOven");
    ASSERT_EQ(The<SpotList>("Cakes").Count(), 3);
    const auto bake = [&] {
        Tap("CakeBatter");
        AwaitState("CakeOven", CookedState::cooked);
        Tap("CakeOven");
    };
    bake();
    EXPECT_EQ(CountOf("Cake"), 3);
    Order(Dish::Cake);
    Play("tap Cake; wait 0.3");
    // The free index is an optional, so the check asks whether there is one at all; stand 0 would
    // pass too.
    EXPECT_TRUE(The<SpotList>("Cakes").GetSpawnIndex()) << "the stand is free as the cake takes off";
    // Two stands are still taken, so only one cake of this batch finds room: 2 + 1 = 3. The oven
    // must be empty afterwards, which shows that the surplus is not kept for later.
    bake();
    EXPECT_EQ(CountOf("Cake"), 3);
    EXPECT_FALSE(oven.IsLoaded());
    Play("tap Cake; wait 0.3");
    EXPECT_EQ(throws, 0) << "a cake that nobody wants cannot be thrown away";
}

TEST_F(PieSteakTavern, PiesAndPolentasShareTheOvenAndTheThirdFlagAloneGivesThree) {
    for (const char* key :
         {"_PieSteakPieSteak_SteakPan_3", "_PieSteakPieSteak_SteakPlate_3", "_PieSteakPieSteak_PiePolentaPlate_3",
          "_PieSteakPieSteak_PiePolentaOvenSpot3", "_PieSteakPieSteak_JuiceGlass3"}) {
        Set(key, "1");
    }
    // The pie line's first level, before any purchase sets the second flag.
    Open({kPieSteak.scene, 5});
    for (const char* list : {"SteakPans", "SteakPlates", "PiePolentaPlates", "OvenSlots", "Glasses"}) {
        EXPECT_EQ(The<SpotList>(list).Count(), 3) << list;
    }
    // The third slot is closed again before the later level is opened. The number of slots is then
    // read from the kitchen, so the pies fill the oven however many it has.
    Set("_PieSteakPieSteak_PiePolentaOvenSpot3", "0");
    Open({kPieSteak.scene, 11});
    const int slots = The<SpotList>("OvenSlots").Count();
    for (int slot = 0; slot < slots; ++slot) Tap("RawPie");
    Tap("RawPolenta");
    EXPECT_EQ(CountOf("PolentaBaking"), 0) << "the pies have taken every slot";
    // The pies went in a moment apart.
    AwaitState("PieBaking", CookedState::cooked);
    Wait(1);
    // One pie moves to plate 0 and leaves one slot for the polenta, which later lands on plate 1.
    // Any other pies stay in the oven.
    Tap("PieBaking");
    Tap("RawPolenta");
    EXPECT_EQ(CountOf("PolentaBaking"), 1) << "the slot that a pie has left";
    AwaitState("PolentaBaking", CookedState::cooked);
    Tap("PolentaBaking");
    // The first bread tops the pie on plate 0. The second finds only a topped pie and a plain
    // polenta, and must change neither.
    Tap("Bread");
    Tap("Bread");
    const PlateRack& plates = The<PlateRack>("PiePolentaPlates");
    ASSERT_TRUE(plates.DishAt(0) && plates.DishAt(1));
    EXPECT_EQ(plates.DishAt(0)->itemType, static_cast<int>(Dish::PieWithBread));
    EXPECT_EQ(plates.DishAt(1)->itemType, static_cast<int>(Dish::SimplePolenta)) << "bread never goes on polenta";
}

}  // namespace
}  // namespace vantorel
