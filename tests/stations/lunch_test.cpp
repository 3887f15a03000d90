// What the lunch bistro does that the other kitchens do not: a pot that feeds both lines, a red sauce on each line,
// and glasses that the juicer's third flag opens by itself.

#include "core/model/items.h"
#include "core/save/gprefs.h"
#include "engine/render/sprite_renderer.h"
#include "stations/lunch/lunch_item.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using Dish = Items::LunchItem;

class Lunch : public KitchenTest {
protected:
    static int DishesOf(Dish dish) {
        return std::ranges::count_if(FindAll<Deliverable>(nullptr),
                                     [&](const Deliverable* item) { return item->itemType == static_cast<int>(dish); });
    }
};

TEST_F(Lunch, TheBigPotStartsEachPastaWhereItsLineHasAFreePot) {
    Open(kLunch);
    ASSERT_EQ(LunchPennePots()->Count(), 2);
    Tap("RawPenne");
    Tap("RawPenne");
    Tap("PastaPot");
    EXPECT_EQ(CountOf("PenneCooking"), 2) << "the penne pots were full";
    EXPECT_EQ(CountOf("SpaghettiCooking"), 1);
    Tap("PastaPot");
    EXPECT_EQ(CountOf("SpaghettiCooking"), 2);
}

TEST_F(Lunch, EachRedSauceGoesOnlyToItsOwnPasta) {
    Open(kLunch);
    Tap("RawSpaghetti");
    AwaitState("SpaghettiCooking", CookedState::cooked);
    Tap("SpaghettiCooking");
    Tap("RedSauceForPenne");
    EXPECT_EQ(DishesOf(Dish::SimpleSpaghetti), 1);
    Tap("RedSauceForSpaghetti");
    EXPECT_EQ(DishesOf(Dish::SpaghettiWithRedsauce), 1);
    Tap("WhiteSauce");
    EXPECT_EQ(DishesOf(Dish::SpaghettiWithRedsauce), 1) << "a dish takes one sauce";
}

TEST_F(Lunch, TheThirdGlassFlagAloneOpensAndDrawsThreeGlasses) {
    Play("wait 3");
    GPrefs::SetInt(StationOf(LunchItem::LUNCH_JUICER).Key(kGlass3), 1);
    // The juice arrives at level 2, before any of its upgrades is recommended.
    Open({kLunch.scene, 2});
    EXPECT_EQ(The<SpotList>("Glasses").Count(), 3);
    EXPECT_EQ(CountOf("coaster"), 3);
}

}  // namespace
}  // namespace vantorel
