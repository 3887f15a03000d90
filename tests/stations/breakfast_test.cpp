// What sets the breakfast café apart: ovens that take a tap of their own, two lines that free their plates at
// different moments, eggs and croissants that are thrown apart, and a frappe maker that runs only on a tap.

#include "core/model/items.h"
#include "core/save/gprefs.h"
#include "stations/breakfast/breakfast_item.h"
#include "stations/common/cup_machine.h"
#include "support/kitchen_test.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using enum CookedState;
using Dish = Items::BreakfastItem;

using BreakfastSpots = ModelTest;

// The counts follow the highest purchase that is saved, not the number of purchases: with oven 3
// owned and oven 2 not, there are three ovens.
TEST_F(BreakfastSpots, TheThirdOvenAloneGivesThreeAndEachLineCountsItsOwnPlates) {
    EXPECT_EQ(BreakfastOvens()->Count(), 1);
    GPrefs::SetInt(StationOf(BreakfastItem::BREAKFAST_OVEN3).Key(), 1);
    EXPECT_EQ(BreakfastOvens()->Count(), 3);
    // The key is spelt out because it names data in players' saves; a new spelling would lose the
    // purchase.
    EXPECT_EQ(StationOf(BreakfastItem::BREAKFAST_OVEN3).Key(), "Breakfast_BREAKFAST_OVEN3");

    GPrefs::SetInt(StationOf(BreakfastItem::BREAKFAST_EGG_PLATE3).Key(), 1);
    EXPECT_EQ(BreakfastEggPlates()->Count(), 3);
    // The third egg plate must not leak into the other line, which keeps its single plate.
    EXPECT_EQ(BreakfastCroissantPlates()->Count(), 1);
}

using Breakfast = KitchenTest;

// There are two ways to fill an oven: a tap on the oven itself chooses that one, and a tap on the
// raw croissant takes the first free one.
TEST_F(Breakfast, ATapOnAnEmptyOvenFillsThatOvenAndAFullOneIgnoresIt) {
    Open(kBreakfast);
    const SpotList& ovens = The<SpotList>("Ovens");
    ASSERT_EQ(ovens.Count(), 3);
    Tap("Oven3");
    EXPECT_TRUE(ovens.At(2).item);
    EXPECT_FALSE(ovens.At(0).item) << "though the first oven was free";
    // The count stays at 1, so the second tap neither replaces the croissant nor passes it on to
    // another oven.
    Tap("Oven3");
    EXPECT_EQ(CountOf("BakingCroissant"), 1);
    Tap("RawCroissant");
    EXPECT_TRUE(ovens.At(0).item);
    EXPECT_EQ(CountOf("BakingCroissant"), 2);
}

TEST_F(Breakfast, AnEggThrownByADoubleTapIsNotReportedAndPutsItsFireOutButABurntOneTappedAwayIs) {
    Open(kBreakfast);
    // `whileTaken` is the object shown as long as the spot is in use, here the fire under the pan.
    const SpotList& pans = The<SpotList>("Pans");
    Tap("RawEgg");
    EXPECT_TRUE(pans.At(0).whileTaken->IsActiveSelf()) << "the fire burns under the egg";
    AwaitState("FriedEgg", cooked);
    DoubleTap("FriedEgg");
    // Gives the thrown egg time to leave the scene before it is counted.
    Wait(1);
    EXPECT_EQ(CountOf("FriedEgg"), 0);
    // The double tap throws a good egg away without raising the counter that a burnt one raises
    // below.
    EXPECT_EQ(throws, 0);
    EXPECT_FALSE(pans.At(0).item);
    EXPECT_FALSE(pans.At(0).whileTaken->IsActiveSelf());

    // The same pan is used again, which also shows that the first throw has really freed it.
    Tap("RawEgg");
    AwaitState("FriedEgg", overCooked);
    Tap("FriedEgg");
    Wait(1);
    EXPECT_EQ(throws, 1);
    EXPECT_FALSE(pans.At(0).whileTaken->IsActiveSelf());
}

TEST_F(Breakfast, AnEggFreesItsPlateAsItTakesOffAndACroissantOnlyWhenItArrives) {
    Open(kBreakfast);
    // `freeInFlight` is the one point where the two lines differ; the steps are the same for both.
    struct Line {
        const char* supply;
        const char* food;
        const char* plates;
        Dish dish;
        bool freeInFlight;
    };
    for (const Line line :
         {Line{"RawEgg", "FriedEgg", "EggPlates", Dish::BREAKFAST_ONLY_EGG, true},
          Line{"RawCroissant", "BakingCroissant", "CroissantPlates", Dish::BREAKFAST_SIMPLE_CROISSANT, false}}) {
        SCOPED_TRACE(line.plates);
        Tap(line.supply);
        AwaitState(line.food, cooked);
        Tap(line.food);
        const SpotList& plates = The<SpotList>(line.plates);
        ASSERT_TRUE(plates.At(0).item);
        Order(line.dish);
        // The dish is held by a `Ref` of its own, since the plate may forget it as soon as it
        // takes off.
        const Ref<InputDetection> dish = plates.At(0).item;
        GetDriver().Tap(FindTapPoint(dish->GetObject()).value());
        // The `Ref` tests false once the dish is gone, so it is checked before it is used.
        Await([&] { return dish && dish->cookedType == delivering; });
        // Compared in mid-flight: the egg plate has to be free by now and the croissant plate
        // still taken.
        EXPECT_EQ(!plates.At(0).item, line.freeInFlight);
        Await([&] { return !dish; });
        EXPECT_FALSE(plates.At(0).item);
    }
}

TEST_F(Breakfast, TheFrappeMakerRunsOnlyOnATapAndFillsEveryGlassItHas) {
    Open(kBreakfast);
    auto& frapper = The<CupMachine>("Juicer");
    const SpotList& glasses = The<SpotList>("Glasses");
    ASSERT_EQ(glasses.Count(), 3);
    // Long enough for a machine that starts by itself to show it.
    Wait(2);
    EXPECT_FALSE(frapper.IsTimerActive()) << "it never starts by itself";
    Tap("Juicer");
    EXPECT_TRUE(frapper.IsTimerActive());
    // A tap during the run must neither stop it nor begin another.
    Tap("Juicer");
    Await([&] { return CountOf("FrappeGlass") == 3; });
    EXPECT_FALSE(frapper.IsTimerActive());
    EXPECT_TRUE(FindByName("frapper_off")->IsActiveSelf()) << "it is switched off";

    Order(Dish::BREAKFAST_FRAPPER);
    GetDriver().Tap(FindTapPoint(glasses.At(0).item->GetObject()).value());
    // One glass of three is gone, and the wait would let a run that restarted by itself be
    // noticed.
    Wait(3);
    EXPECT_EQ(CountOf("FrappeGlass"), 2);
    EXPECT_FALSE(frapper.IsTimerActive()) << "a glass taken starts no new run";
}

}  // namespace
}  // namespace vantorel
