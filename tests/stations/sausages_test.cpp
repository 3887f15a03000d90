// What the grill does that the other kitchens do not: a juicer for each flag, each with its one glass; plates that are
// free as soon as their dish takes off.

#include "core/model/items.h"
#include "core/save/gprefs.h"
#include "stations/common/cup_machine.h"
#include "stations/sausages/sausages_item.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using Dish = Items::SausagesItem;

/// The juice arrives at level 2, before any upgrade of the juicer is recommended.
constexpr KitchenLevel kFirstJuice{kSausages.scene, 2};
/// Longer than the juicer takes before its first upgrade.
constexpr float kJuiceSeconds = 6;

class Grill : public KitchenTest {
protected:
    static std::vector<float> JuicersAcross() {
        std::vector<float> places;
        for (const CupMachine* juicer : FindAll<CupMachine>(nullptr)) {
            places.push_back(juicer->GetObject().WorldPosition().x);
        }
        std::ranges::sort(places);
        return places;
    }
};

TEST_F(Grill, EachGlassFlagOpensAJuicerOfItsOwnWhichFillsItsGlassByItself) {
    GetDriver();
    const Station juicer = StationOf(SausagesItem::Sausages_Juicer);
    struct Case {
        bool glass2;
        bool glass3;
        /// Left end, right end, middle.
        std::vector<int> sides;
    };
    const Case cases[]{{false, false, {-1}}, {true, false, {-1, 1}}, {false, true, {-1, 0}}, {true, true, {-1, 0, 1}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("Glass2 {}, Glass3 {}", test.glass2, test.glass3));
        GPrefs::SetInt(juicer.Key(kGlass2), test.glass2);
        GPrefs::SetInt(juicer.Key(kGlass3), test.glass3);
        Open(kFirstJuice);
        std::vector<int> sides;
        for (const float x : JuicersAcross()) sides.push_back(x < -1 ? -1 : x > 1 ? 1 : 0);
        EXPECT_EQ(sides, test.sides);
        Wait(kJuiceSeconds);
        EXPECT_EQ(CountOf("JuiceGlass"), std::ssize(test.sides)) << "each juicer has filled its glass untapped";

        Order(Dish::JuiceGlass);
        Tap("JuiceGlass");
        Await([&] { return CountOf("JuiceGlass") == std::ssize(test.sides) - 1; });
        Wait(kJuiceSeconds);
        EXPECT_EQ(CountOf("JuiceGlass"), std::ssize(test.sides)) << "the emptied juicer filled its glass again";
    }
}

TEST_F(Grill, ADishFreesItsPlateAsItTakesOffSoTheNextCanLandThereDuringTheFlight) {
    // The first level has one sausage plate.
    Open({kSausages.scene, 1});
    const auto& plates = The<SpotList>("SausagePlates");
    ASSERT_EQ(plates.Count(), 1);
    Tap("RawSausages");
    AwaitState("SausageCooking", CookedState::cooked);
    Tap("SausageCooking");
    EXPECT_EQ(plates.GetSpawnIndex(), std::nullopt);

    Order(Dish::SimpleSausages);
    const Ref<Deliverable> dish = &The<Deliverable>("Sausage");
    Play("tap Sausage");
    ASSERT_TRUE(dish);
    EXPECT_EQ(dish->cookedType, CookedState::delivering);
    EXPECT_EQ(plates.GetSpawnIndex(), 0) << "free while the dish still flies";
}

}  // namespace
}  // namespace vantorel
