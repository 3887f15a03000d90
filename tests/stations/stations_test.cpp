/*
 * Checks the stations at two depths: first the keys and times that they read from saves and
 * tables, then their behaviour in an opened kitchen. The key tests pin exact strings and the
 * choice of cook time. The kitchen tests write purchases before Open, since the spots are counted
 * from them there, and change cook times, pauses and boosters afterwards. Then they tap, let game
 * time pass, and look at the food, the free spots and the fixture's tallies of burns and throws.
 * Several waits are cut close to a limit, so a changed duration can break them.
 */
#include "core/catalog/boost_type.h"
#include "core/model/items.h"
#include "core/save/date_time.h"
#include "core/save/gprefs.h"
#include "stations/burger/burger_item.h"
#include "stations/common/batch_oven.h"
#include "stations/common/cooking_item.h"
#include "stations/common/cup_machine.h"
#include "stations/common/plate_rack.h"
#include "stations/common/timer.h"
#include "stations/donut/donut_item.h"
#include "stations/duck/duck_item.h"
#include "stations/fish/fish_item.h"
#include "stations/piesteak/piesteak_item.h"
#include "support/kitchen_test.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using enum CookedState;

// Writes the same green time for each upgrade level from 0 to the top, so the result doesn't hang
// on which level the station has. It is called after Open and before the tap that starts the
// cooking.
void SetCookTimes(const Station& station, const char* seconds) {
    for (int level = 0; level <= kTopUpgradeLevel; ++level) {
        Global<AppModel>().RestaurantCSV.ElementTimerData.Data[station.TimerKey(level)] = seconds;
    }
}

using StationKeys = ModelTest;

// Purchases and times are looked up by these exact strings, so a changed spelling would lose what
// players have saved or miss the table's row. Oddities are part of the contract: the fish oven's
// upgrade key begins with "Burger_Upgrade_".
TEST_F(StationKeys, AreSpelledAsSavesAndTablesHoldThem) {
    EXPECT_EQ(StationOf(BurgerItem::Plate_3).Key(), "Burger_Plate_3");
    EXPECT_EQ(StationOf(FishItem::OVEN).Key(kOvenSpot), "FishRestaurant_OVENOvenSpot");
    EXPECT_EQ(StationOf(FishItem::OVEN).UpgradeKey(), "Burger_Upgrade_GreenTimerOVEN");
    EXPECT_EQ(StationOf(BurgerItem::Big_Fryer).AutomaticKey(), "Burger_Upgrade_AutomaticBig_Fryer");
    EXPECT_EQ(StationOf(FishItem::OVEN).TimerKey(0), "Fish_Grill_Green_Timer");
    EXPECT_EQ(StationOf(BurgerItem::Glass_2).TimerKey(1), "Burger_Green_Timer_1");
    // Level 0 has no number at its end and green level 1 ends in _1, but red level 3 ends in _2,
    // just as red level 2 does below.
    EXPECT_EQ(StationOf(DonutItem::DONUT_ICECREAM).TimerKey(3, TimerType::Red), "Donut_Icecreamcones_Red_Timer_2");
    EXPECT_EQ(StationOf(PieSteakItem::PieSteak_SteakPlate_3).TimerKey(2, TimerType::Red),
              "PieSteak_SteakPlate_Red_Timer_2");
    EXPECT_EQ(StationOf(DucksItem::Duck_DonutFryer2).TimerKey(0), "Duck_DonutFryer_Green_Timer");
}

// The word loses everything up to the first underscore and any number at its end, whether or not
// an underscore precedes it, and ends in one underscore: "Duck_DuckPan3" gives "DuckPan_".
TEST(TimerWords, AreTheKindThatANameSaysWithoutItsKitchenOrNumber) {
    const std::pair<const char*, const char*> cases[]{{"FishBurger_FishPan_2", "FishPan_"},
                                                      {"Duck_DuckPan3", "DuckPan_"},
                                                      {"Baklava_CombinationPlate_1", "CombinationPlate_"},
                                                      {"PieSteak_PiePolentaOven", "PiePolentaOven_"},
                                                      {"Lobster_Juice", "Juice_"}};
    for (const auto& [name, word] : cases) EXPECT_EQ(TimerWordOf(name), word) << name;
}

TEST_F(StationKeys, ChooseTheCookTimeBySavedAndRewardedUpgrades) {
    // This replaces the whole table, so the juicer further down has no row: its time is 0 and the
    // missing key is logged.
    Model().RestaurantCSV.ElementTimerData.Data = {
        {"Burger_Pan_Green_Timer", "12.5"}, {"Burger_Pan_Green_Timer_1", "8"}, {"Burger_Pan_Green_Timer_2", "5"}};
    const Station pan = StationOf(BurgerItem::Pan_2);
    EXPECT_EQ(pan.CookTime(), 12.5f);

    // The reward is saved as the moment it ends. While that lies ahead, the pan cooks one level
    // higher, 8 seconds instead of 12.5; once it has passed, the saved level counts again.
    GPrefs::SetString("Pan_2_rewardedTimer", GeneralText(Now() + std::chrono::minutes(5)));
    EXPECT_EQ(pan.CookTime(), 8);
    GPrefs::SetString("Pan_2_rewardedTimer", GeneralText(Now() - std::chrono::minutes(5)));
    EXPECT_EQ(pan.CookTime(), 12.5f);

    // A saved level of 5 lies beyond the rows given here and ends at the last of them, 5 seconds.
    // The upgrade is this pan's own: Pan_1 reads the same rows but stays at 12.5.
    GPrefs::SetInt(pan.UpgradeKey(), 5);
    EXPECT_EQ(pan.CookTime(), 5);
    EXPECT_EQ(StationOf(BurgerItem::Pan_1).CookTime(), 12.5f);

    EXPECT_EQ(StationOf(BurgerItem::Juicer).CookTime(), 0);
    EXPECT_TRUE(Logged("Burger_Juicer_Green_Timer"));
}

using Stations = KitchenTest;

TEST_F(Stations, PurchasesSetTheNumberOfSpots) {
    const auto spots = [](const char* name) { return FindByName(name)->Require<SpotList>().Count(); };
    // The third pan is set without the second and still gives three. The plate's "2" is not a
    // purchase, and the 9 fryer spots come out as four basins.
    Set("Burger_Pan_3", "1");
    Set("Burger_Plate_3", "2");
    Set("Donut_DONUT_PLATE_5", "1");
    Set("Donut_FryerSpot", "9");
    Open({kBurgers.scene, 1});
    EXPECT_EQ(spots("Pans"), 3) << "the highest flag decides";
    EXPECT_EQ(spots("BurgerPlates"), 2) << "only 1 means bought";
    EXPECT_FALSE(IsShown("Juicer") || IsShown("Fries") || IsShown("Onion"));

    Open({kDonuts.scene, 1});
    EXPECT_EQ(spots("DonutPlates"), 5);
    EXPECT_EQ(spots("Basins"), 4);

    Open({kFish.scene, 1});
    EXPECT_EQ(spots("FishPlates"), 2);
    // Three taps for two spots: the last one finds no room and adds no fish.
    for (int tap = 0; tap < 3; ++tap) Tap("RawDorado");
    EXPECT_EQ(CountOf("CookedFish"), 2);
    EXPECT_EQ(Play("get restaurant_fish_opened"), "restaurant_fish_opened=1\n");
}

// Opening a kitchen raises a free item from 0 to 1 but leaves a higher value alone, so the 4 oven
// spots survive.
TEST_F(Stations, FreeEquipmentIsGivenWithoutTheWalletAndKeepsWhatThePlayerBought) {
    Set("FishRestaurant_OVENOvenSpot", "4");
    Set("FishRestaurant_FISH_PLATE_TWO", "0");
    Set("Burger_Pan_2", "0");
    Open({kFish.scene, 1});
    EXPECT_EQ(Play("get FishRestaurant_OVENOvenSpot"), "FishRestaurant_OVENOvenSpot=4\n");
    EXPECT_EQ(Play("get FishRestaurant_FISH_PLATE_TWO"), "FishRestaurant_FISH_PLATE_TWO=1\n");
    // The shop counts the second plate as the kitchen's from the start.
    EXPECT_EQ(The<SpotList>("FishPlates").Count(), 2);

    Open({kBurgers.scene, 1});
    EXPECT_EQ(The<SpotList>("Pans").Count(), 2);
}

TEST_F(Stations, TheFirstLevelsFirstPattyIsQuickAndNoneBurns) {
    Open({kBurgers.scene, 1});
    SetCookTimes(StationOf(BurgerItem::Pan_1), "6");
    // The bread gives the patty somewhere to go, which empties the pan for the second. With 6
    // seconds in the table the first is done within 3.2, while the second is still raw after 5.8.
    Play("tap Bread; tap RawMeat; wait 3.2");
    EXPECT_EQ(The<CookingItem>("Meat").cookedType, cooked);
    Play("tap Meat; wait 0.3; tap RawMeat; wait 5.8");
    EXPECT_EQ(The<CookingItem>("Meat").cookedType, raw);
    Wait(60);
    EXPECT_EQ(The<CookingItem>("Meat").cookedType, cooked);
}

TEST_F(Stations, APattyWithoutABunBurnsAndOnlyBurntOnesAreClearedByAContinue) {
    Open(kBurgers);
    int announced = 0;
    GetEvent<ProductBurntEvent>().Subscribe(this, [&] { ++announced; });
    Tap("RawMeat");
    AwaitState("Meat", cooked);
    // With no bun waiting, this tap moves nothing, and the patty stays in the pan to burn.
    Tap("Meat");
    AwaitState("Meat", overCooked);
    EXPECT_EQ(burns, 1);
    EXPECT_EQ(announced, 1);

    Tap("RawMeat");
    // Now a burnt patty lies in pan 0 and a raw one in pan 1. The event removes just the burnt
    // one, so spot 0 is free again, and the clearing is not counted as a throw.
    GetEvent<DestroyAllItemInRestaurant>().InvokeForGlobal();
    Wait(0.1f);
    EXPECT_EQ(CountOf("Meat"), 1);
    EXPECT_EQ(The<CookingItem>("Meat").cookedType, raw);
    EXPECT_EQ(The<SpotList>("Pans").GetSpawnIndex(), 0);
    EXPECT_EQ(throws, 0);
}

TEST_F(Stations, ThrowsAreReportedByKitchenAndThrownFoodTakesNoMoreTaps) {
    struct Case {
        KitchenLevel level;
        std::string supply;
        std::string food;
        // How much a double tap on the cooked food adds to the count of throws. The food goes in
        // either case; a 0 means that the kitchen doesn't report it.
        int doubleTapReports;
        /// The food is a batch in the oven of that name, which stays.
        bool isBatch = false;
    };
    const Case cases[]{{kBurgers, "RawMeat", "Meat", 1},
                       {kDonuts, "RawDonut", "DonutFrying", 0},
                       {kFish, "RawSalmon", "CookedFish", 0},
                       {kHotDog, "RawSausage", "Sausage", 0},
                       {kBreakfast, "RawCroissant", "BakingCroissant", 1},
                       {kLunch, "RawSpaghetti", "SpaghettiCooking", 0},
                       {kDessert, "RawPancake", "PancakeFrying", 0},
                       {kSausages, "RawChicken", "ChickenCooking", 0},
                       {kDuck, "RawDuck", "DuckCooking", 0},
                       {kRibs, "RawRibs", "RibsCooking", 0},
                       {kFishBurger, "RawPatty", "PattyCooking", 0},
                       {kFrench, "RawChicken", "ChickenCooking", 0},
                       {kLobster, "RawLobster", "LobsterCooking", 0},
                       {kPieSteak, "RawSteak", "SteakCooking", 0},
                       {kBaklava, "RawBaklava", "BaklavaOven", 0, true}};
    // The loop runs over the built kitchens, not over the table, so a new kitchen without a row
    // fails here instead of being passed over.
    for (const KitchenRecord& record : BuiltKitchens()) {
        SCOPED_TRACE(record.sceneName);
        const auto found = std::ranges::find(cases, record.sceneName, [](const Case& c) { return c.level.scene; });
        ASSERT_NE(found, std::end(cases)) << "name a food of the kitchen that cooks and burns";
        const Case& kitchen = *found;
        Open(kitchen.level);
        throws = 0;
        Tap(kitchen.supply);
        // A double tap on raw food must do nothing: the food is still there to become cooked, and
        // the count below includes no throw for it.
        DoubleTap(kitchen.food);
        AwaitState(kitchen.food, cooked);
        DoubleTap(kitchen.food);
        Wait(1);
        // A batch oven stays in place after the throw, so its batches are counted instead.
        EXPECT_EQ(CountOf(kitchen.isBatch ? "Batch" : kitchen.food), 0);
        EXPECT_EQ(throws, kitchen.doubleTapReports);

        Tap(kitchen.supply);
        AwaitState(kitchen.food, overCooked);
        Tap(kitchen.food);
        if (kitchen.isBatch) {
            EXPECT_TRUE(The<InputDetection>(kitchen.food).IsInFlight());
        } else {
            EXPECT_FALSE(CanTap(kitchen.food));
        }
        // Burnt food adds one throw in every kitchen, whatever the double tap reported: 2 in all
        // for the burgers, 1 for the donuts.
        EXPECT_EQ(throws, kitchen.doubleTapReports + 1);
    }
}

TEST_F(Stations, AThrowStopsTheBurnCountdownAtOnceAndRemovesTheBurnProofIcon) {
    Open(kBurgers);
    Tap("RawMeat");
    AwaitState("Meat", cooked);
    // The throw comes 0.3 seconds before the patty would burn, and the wait of 1 second runs past
    // that moment. A countdown left running would show in burns.
    Wait(Level().Data().RedTimerValue - 0.3f);
    DoubleTap("Meat");
    Wait(1);
    EXPECT_EQ(burns, 0);

    Level().ApplyBooster(BoostType::BurnProofer);
    Tap("RawMeat");
    Wait(30);
    EXPECT_EQ(The<CookingItem>("Meat").cookedType, cooked);
    EXPECT_EQ(CountOf("BurnProofIcon"), 1);
    DoubleTap("Meat");
    EXPECT_EQ(CountOf("BurnProofIcon"), 0);
}

TEST_F(Stations, ACountdownOfNothingEndsAndOneBegunInAPauseWaits) {
    Open(kFish);
    SetCookTimes(StationOf(FishItem::OVEN), "0");
    Level().SetPauseState(kQuiet | RestaurantPausable::ToolTimers);
    Play("tap RawDorado; wait 2");
    EXPECT_EQ(The<CookingItem>("CookedFish").cookedType, raw);
    Level().SetPauseState(kQuiet);
    // The fish stayed raw for 2 seconds although its time is 0, because the pause holds the tool
    // timers. Once that is lifted, it is cooked without any further wait.
    GetDriver().Frames();
    EXPECT_EQ(The<CookingItem>("CookedFish").cookedType, cooked);

    Level().SetPauseState(kQuiet | RestaurantPausable::ToolTimers);
    Wait(30);
    EXPECT_EQ(burns, 0);
    Level().SetPauseState(kQuiet);
    Level().ApplyBooster(BoostType::InstantCook);
    Tap("SoupPot");
    EXPECT_GT(CountOf("SoupBowl"), 0);
}

TEST_F(Stations, ATapWaitingForASecondIsDroppedWhenThePauseMenuOpens) {
    Open({kBurgers.scene, 3});
    const auto& fryer = The<BatchOven>("Fries");
    // A single tap acts only after a short delay, as a second may follow to make it a double tap.
    // The menu opens within that delay and the tap is lost. The last lines show that an
    // undisturbed tap loads the fryer within 0.3 seconds.
    Play("tap Fries; tap Pause; until Resume; wait 1");
    EXPECT_FALSE(fryer.IsLoaded()) << "nothing acts behind the menu";
    Play("tap Resume; wait 1");
    EXPECT_FALSE(fryer.IsLoaded()) << "nor once it closes";
    Play("tap Fries; wait 0.3");
    EXPECT_TRUE(fryer.IsLoaded());
}

TEST_F(Stations, ALevelWithoutABurnTimeLetsNothingBurnYetStillCooksAtOnce) {
    // Neither 0 nor a negative burn time may count as already run out, or the fish would burn as
    // soon as it is cooked. Open comes first in each round, as the level's value is overwritten
    // after it.
    for (const float burnSeconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(burnSeconds);
        Open(kFish);
        Global<AppModel>().LevelData->RedTimerValue = burnSeconds;
        SetCookTimes(StationOf(FishItem::OVEN), "0");
        Play("tap RawDorado; wait 0.2");
        EXPECT_EQ(The<CookingItem>("CookedFish").cookedType, cooked);
        Wait(30);
        EXPECT_EQ(The<CookingItem>("CookedFish").cookedType, cooked);
        EXPECT_EQ(burns, 0);
    }
}

TEST_F(Stations, AnUnwantedDishIsThrownOnlyByTwoQuickTaps) {
    Open(kBurgers);
    // Taps 0.6 seconds apart are two single ones. The next follows the second after about 0.3,
    // which makes a pair and throws the burger.
    Play("tap Bread; tap Burger; wait 0.6; tap Burger; wait 0.3");
    EXPECT_EQ(throws, 0);
    Play("tap Burger");
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(The<PlateRack>("BurgerPlates").GetSpawnIndex(), 0);
}

TEST_F(Stations, ABurgerFreesItsPlateAtTakeOffAndAFishOnArrivalAndNeitherChangesInFlight) {
    Open(kBurgers);
    The<PlateRack>("BurgerPlates").StartDish(0, "Bread").AddItem("RawMeat");
    Order(Items::BurgerItem::simpleBurger);
    Play("tap Burger");
    EXPECT_EQ(The<PlateRack>("BurgerPlates").GetSpawnIndex(), 0);
    EXPECT_FALSE(CanTap("Burger"));

    Open(kFish);
    auto& plates = The<PlateRack>("FishPlates");
    ReadyDish& dish = plates.StartDish(0, "RawDorado");
    Order(Items::ItemForFishRestaurant::DORADA_FISH_ONLY);
    // The fish is still in the air when the egg is tapped. Its dish holds plate 0 until it
    // arrives, so the egg must go to plate 1 and not onto the flying dish.
    Play("tap Fish; tap Egg");
    EXPECT_EQ(plates.DishAt(0), &dish);
    EXPECT_NE(plates.DishAt(1), nullptr) << "the egg starts a plate of its own";
    Wait(1);
    EXPECT_EQ(plates.GetSpawnIndex(), 0);
    EXPECT_EQ(Served(), 1);
}

TEST_F(Stations, TheFryerIsEmptiedOnlyWhenItHoldsFries) {
    Open({kBurgers.scene, 3});
    const auto& fryer = The<BatchOven>("Fries");
    DoubleTap("Fries");
    EXPECT_EQ(throws, 0);
    EXPECT_FALSE(fryer.IsLoaded());

    Tap("Fries");
    AwaitState("Fries", overCooked);
    EXPECT_EQ(burns, 1);
    // The first tap sends the burnt fries off. The taps after it come during the flight and must
    // neither count a second throw nor start a new batch.
    Tap("Fries");
    DoubleTap("Fries");
    Tap("RawFries");
    EXPECT_EQ(throws, 1);
    EXPECT_FALSE(fryer.IsTimerActive()) << "not while the burnt fries are in the air";

    Wait(1.5f);
    Tap("RawFries");
    AwaitState("Fries", cooked);
    Tap("Fries");
    EXPECT_EQ(CountOf("FrenchFry"), 1);
}

TEST_F(Stations, AnAutomaticFryerFillsItsSpotsAndRefillsWhenAPortionLeaves) {
    Set("Burger_Big_Fryer", "1");
    Set("Burger_Upgrade_AutomaticBig_Fryer", "1");
    Open(kBurgers);
    // No tap starts the fryer. It fills three spots and then stands empty, so no batch is left
    // inside to burn.
    Wait(30);
    EXPECT_EQ(CountOf("FrenchFry"), 3);
    EXPECT_FALSE(The<BatchOven>("Fries").IsLoaded());
    Order(Items::BurgerItem::FrenchFry);
    Play("tap FrenchFry; wait 30");
    EXPECT_EQ(Served(), 1);
    EXPECT_EQ(CountOf("FrenchFry"), 3);
    EXPECT_EQ(burns, 0);
}

TEST_F(Stations, MuffinsTakenDuringABakeShareIt) {
    Open(kBurgers);
    Await([] { return CountOf("Muffin") == 3; });
    Order(Items::BurgerItem::Muffin);
    Order(Items::BurgerItem::Muffin);
    // The first muffin taken starts the bake and the second leaves about 3 seconds into it. Both
    // are back about 5.7 seconds after the first, and the idle timer shows that no further bake
    // was started for the second.
    Play("tap Muffin; wait 3; tap Muffin; wait 1");
    EXPECT_EQ(CountOf("Muffin"), 1);
    Wait(1.7f);
    EXPECT_EQ(CountOf("Muffin"), 3);
    EXPECT_FALSE(The<CupMachine>("MuffinSet").IsTimerActive());
}

TEST_F(Stations, TheSoupPotKeepsABatchUntilABowlIsFreeButTheJuicerWaitsForATap) {
    Open(kFish);
    // The second tap on the pot cooks a batch that finds no free bowl, so the pot keeps it and
    // can't produce. When a bowl is sold, that batch refills it within the second, whereas the
    // glass stays missing even after 15.
    Play("tap SoupPot; tap Juicer; wait 15; tap SoupPot; wait 15");
    const int bowls = CountOf("SoupBowl");
    const int glasses = CountOf("JuiceGlass");
    EXPECT_FALSE(The<CupMachine>("SoupPot").CanProduce());

    Order(Items::ItemForFishRestaurant::SOUP);
    Order(Items::ItemForFishRestaurant::JUICE);
    Play("tap SoupBowl; tap JuiceGlass; wait 1");
    EXPECT_EQ(Served(), 2);
    EXPECT_EQ(CountOf("SoupBowl"), bowls);
    Wait(15);
    EXPECT_EQ(CountOf("JuiceGlass"), glasses - 1);
}

TEST_F(Stations, IceCreamWaitsForCustomersAndTakesEightSecondsWhenTheTableGivesNone) {
    Open(kDonuts);
    SetCookTimes(StationOf(DonutItem::DONUT_ICECREAM), "0");
    // This wait is longer than the 8 seconds of making, so a clock that ran before customers may
    // come would already have filled the cones. After the pause is lifted there are none at 7.8
    // seconds and all six at 8.2.
    Wait(20);
    Level().SetPauseState(Without(kQuiet, RestaurantPausable::CharacterCreation));
    Wait(7.8f);
    EXPECT_EQ(CountOf("IceCream"), 0);
    Wait(0.4f);
    EXPECT_EQ(CountOf("IceCream"), 6);
}

}  // namespace
}  // namespace vantorel
