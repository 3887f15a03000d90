// The shop played by taps, from the lobby and on into the next level.

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "core/model/app_model.h"
#include "core/model/items.h"
#include "core/save/gprefs.h"
#include "core/services/quests_service.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "driver/inspect.h"
#include "driver/journey/moves.h"
#include "engine/animation/rig.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/text/label.h"
#include "level/characters/character_view.h"
#include "level/characters/characters_manager.h"
#include "level/customers/waiter.h"
#include "level/preparation/restaurant_preparing.h"
#include "shop/equipment/offer.h"
#include "shop/team/team_level.h"
#include "stations/burger/burger_item.h"
#include "stations/common/cooking_item.h"
#include "stations/common/meal_creator.h"
#include "stations/common/spot_list.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

// Plays the shop through the taps a player makes, and checks the wallet, the saved levels and the
// next level's kitchen against what the panels promised. Arrive sets up a quiet lobby, a known
// balance and a counting quests service; the other helpers then lead from lobby to shop, panel,
// level and back, each waiting for the screen the next step needs. The parameterized tests run
// once for each built kitchen and find its purchases in kShoppingLists, whose order is the order
// of buying. The remaining tests use the burger kitchen for skins, missing coins, quitting midway,
// a lent upgrade and refused sales.
constexpr int kRich = 50'000;

// Takes the place of the quests service, so a test can compare how often the shop reported an
// upgrade with how often it bought one. It overrides just the two calls that the tests count; the
// interface's other members keep their own bodies.
struct QuestsSpy : IQuestsService {
    void ToolUpgraded() override { ++tools; }
    void TeamUpgraded() override { ++teamLevels; }

    int tools = 0;
    int teamLevels = 0;
};

// Arrive has to run before the other helpers: it sets the scene that StartLevel plays and the spy
// that the tests read, and until then quests is null.
class ShopJourney : public KitchenTest {
protected:
    /// In a quiet lobby before that level, having bought nothing.
    void Arrive(KitchenLevel level, int coins, int gems = 0) {
        KeepLevelsQuiet();
        // The lobby opens before the spy is provided, and the spy is in place before any purchase,
        // so its counts start at zero and cover the test's own purchases.
        driver::OpenLobbyBefore(GetDriver(), level.scene, level.number);
        scene = level.scene;
        // Ownership goes to Provide with the unique_ptr; quests is a plain pointer to the same spy
        // and must not outlive the service.
        quests = &Provide<IQuestsService>(std::make_unique<QuestsSpy>());
        // The wallet is empty while the journey settles the lobby, so nothing can be bought on the
        // way. The requested balance goes in last, which lets the tests compare exact amounts.
        SetWallet(0, 0);
        driver::PlayJourney(GetDriver(), 0);
        SetWallet(coins, gems);
    }

    // Waits for the object and then taps it by the same name: TapSoon("Juicer") plays "until
    // Juicer; tap Juicer".
    void TapSoon(std::string_view name) { Play(fmt::format("until {0}; tap {0}", name)); }
    // Closing the gem shop brings up a second popup, NewAdCanvas, which has to be closed as well
    // before the screen beneath can be tapped again.
    void DeclineGems() { Play("tap InAppPanel/Close; until NewAdCanvas/Close; tap NewAdCanvas/Close"); }
    void LeaveShop() { Play("until ShopTopPanel/Back; tap ShopTopPanel/Back; until TopMenu/Shop"); }

    // Works from the lobby and from within the shop, because it taps the shop's button only while
    // ShopRoot is not shown. It returns once Confirm is there, so it suits tiles whose panel
    // opens; a locked tile has to be tapped directly.
    void OpenPanel(std::string_view tile) {
        if (!IsShown("ShopRoot")) TapSoon("TopMenu/Shop");
        TapSoon(tile);
        Play("until Confirm");
    }

    // Checks that a hurried second press charges nothing more. The point is taken before the first
    // tap, since the button may no longer be found by name afterwards, and the second tap goes to
    // those coordinates whatever is there by then. With no Confirm to tap, value() throws and the
    // test fails.
    void DoubleTapConfirm() {
        const Vec2 confirm = driver::TapPointOf("Confirm").value();
        Play("tap Confirm");
        GetDriver().Tap(confirm);
    }

    void StartLevel() {
        // Called before each start, so a test that enters one level after another does not hang on
        // the lives it has left.
        Global<Lives>().HeartsGain();
        RestaurantPreparing(scene).PlayRestaurant();
        // The instance is asked for first, so Level() is reached only once a restaurant exists.
        // Waiting until the state leaves Init keeps the callers from ordering or cooking in a
        // level that is still being set up.
        Await([] { return IMainRestaurant::instance() && Level().State() != GameplayState::Init; });
    }

    void LeaveLevel() {
        Level().GoToLobby();
        Play("until TopMenu/Shop");
    }

    static void SetWallet(int coins, int gems) {
        Global<Wallet>().SetTotalCoin(coins);
        Global<Wallet>().SetTotalGems(gems);
    }
    // Coins come first and gems second, the order in which the tests write their expected pairs.
    static std::pair<int, int> CoinsAndGems() { return {Global<Wallet>().TotalCoin(), Global<Wallet>().TotalGems()}; }
    // Reads the saved level and not the station's effective one. The two differ while an upgrade
    // is only lent: the station then gives 1 and this still 0.
    static int PanLevel() { return GPrefs::GetInt(StationOf(BurgerItem::Pan_1).UpgradeKey()); }

    std::string scene;
    QuestsSpy* quests = nullptr;
};

/// A purchase, and the spots of the kitchen that it concerns: their object, and how many there are afterwards.
struct Purchase {
    const char* tile;
    // The name of the object that carries the SpotList, not of the tile; several tiles can share
    // one, as the three burger pans share "Pans".
    const char* spots;
    // The total in the kitchen after this purchase, not what it adds. Two rows of {"Pan_1",
    // "Pans", 2} mean that the second purchase leaves the number of pans as it was.
    int count;
};

/// How to set a station cooking: what to tap, and how often to reach its pan.
struct Starter {
    const char* name;
    // The last tap is the one that is measured, and those before it fill the earlier places:
    // {"RawMeat", 3} loads two pans first and times the meat that the third tap sets cooking.
    int taps = 1;
    /// What then cooks, when it is not what is tapped: an oven that only its supply loads.
    const char* machine = nullptr;
};

// What one kitchen sells and how to try it out. A tile needs a starter only if its panel shows a
// cook time, so plates have none. The level's scene name is the key by which List() finds the
// entry.
struct ShoppingList {
    KitchenLevel level;
    /// By tile.
    std::map<std::string, Starter> starters;
    // Bought from first to last in one run, so a tile that appears again buys its next level, and
    // a tile that another one unlocks has to come after it. Together the rows must empty the shop,
    // which the purchase test checks at its end.
    std::vector<Purchase> purchases;
    /// A machine whose drink a customer is served.
    const char* drink = "Juicer";
    /// For a kitchen without a drink: the dish that a customer is served instead.
    std::optional<int> dish;
};

// Each test instance gets one kitchen as its parameter and takes everything else about it from
// List().
class EveryPurchase : public ShopJourney, public testing::WithParamInterface<KitchenRecord> {
protected:
    /// The kitchen's. Fails the test for a kitchen that has none.
    static const ShoppingList& List();

    // Expects a level in which nobody has been served yet; otherwise the loop ends at once. The
    // limit of a hundred steps keeps a kitchen that cannot serve from hanging the run. Reaching it
    // reports nothing here, so the failure shows in what the caller checks next.
    void ServeCustomer() {
        constexpr int kMostSteps = 100;
        for (int step = 0; step < kMostSteps && Served() == 0; ++step) driver::CookOneStep(GetDriver());
    }

    // Finds what the last tap set cooking by comparing the items before and after it. If no new
    // item appeared, the starter is a machine that cooks by itself, and the machine is returned
    // instead.
    const ItemWithTimers& StartCooking(Starter starter) {
        for (int tap = 1; tap < starter.taps; ++tap) Tap(starter.name);
        // Taken after the preparatory taps and just before the last one, so the items in the
        // earlier pans count as old and are not mistaken for the one to measure.
        const std::vector<CookingItem*> earlier = FindAll<CookingItem>(nullptr);
        Tap(starter.name);
        for (const CookingItem* item : FindAll<CookingItem>(nullptr)) {
            if (std::ranges::count(earlier, item) == 0) return *item;
        }
        // A machine that has filled its cups before play began starts again once one of them is served.
        const auto& machine = The<MealCreator>(starter.machine ? starter.machine : starter.name);
        if (!machine.IsTimerActive()) {
            Order(machine.CupItemType());
            ServeCustomer();
        }
        // Reached when the tap made no new CookingItem; the machine carries the timer itself.
        return machine;
    }

    /// The length of the countdown that the player sees, from the speed of its hand.
    float SecondsOnTimer(const ItemWithTimers& cooking) {
        // A countdown that has not begun stands at 0 and would give no speed to measure.
        Await([&] { return cooking.TimerProgress() > 0; });
        const float progress = cooking.TimerProgress();
        const double start = Time::Now();
        GetDriver().Frames(5);
        // Time passed divided by the share of the countdown that passed with it. If progress goes
        // from 0.10 to 0.12 in 0.1 s, the whole takes 0.1 / 0.02 = 5 s. Only the difference
        // counts, so it does not matter how far the timer had run, as long as it does not finish
        // within these five frames.
        return (Time::Now() - start) / (cooking.TimerProgress() - progress);
    }
};

TEST_P(EveryPurchase, OfEquipmentCostsItsPriceAndGivesInTheNextLevelWhatItsPanelPromised) {
    // The wallet is filled only here, so kRich has to cover every purchase on the kitchen's list.
    Arrive(List().level, kRich);
    for (const Purchase& purchase : List().purchases) {
        SCOPED_TRACE(fmt::format("{} for {} spots", purchase.tile, purchase.count));
        OpenPanel(purchase.tile);
        ExpectTextsFit();
        // Worked out before Confirm is tapped, because the tile's price may change once the
        // purchase is made. A price that is not a number makes stoi throw.
        const int coinsLeft = CoinsAndGems().first - std::stoi(TextOf(std::string(purchase.tile) + "/Price"));
        // Zero stands for a panel without a cook time, such as a plate's, and skips both the
        // comparison below and the measurement in the level.
        const float promisedTime = IsShown("CookTime") ? std::stof(TextOf("CookTime/To")) : 0;
        if (promisedTime > 0 && IsShown("After/Level")) {
            EXPECT_LT(promisedTime, std::stof(TextOf("CookTime/From")));
        }
        // The donut fryers' panels count for one fryer, and the kitchen for both.
        if (IsShown("ToolUpgradePanel/Count") && std::string_view(purchase.spots) != "Basins") {
            EXPECT_EQ(TextOf("Count/To"), std::to_string(purchase.count));
        }
        Play("tap Confirm; gone ToolUpgradePanel");
        // The gems are compared too: the price has to come from the coins alone.
        EXPECT_EQ(CoinsAndGems(), std::pair(coinsLeft, 0));
        LeaveShop();

        StartLevel();
        // Over every list of that name: each juicer of the grill has a glass of its own.
        int spots = 0;
        for (const SpotList* list : FindAll<SpotList>(nullptr)) {
            if (list->GetObject().Name() == purchase.spots) spots += list->Count();
        }
        // A spots name that matches no list leaves the sum at 0, and no row expects 0, so a
        // misspelt name fails here too.
        EXPECT_EQ(spots, purchase.count);
        if (promisedTime > 0) {
            // The promise is held against the timer as it really runs, to within 0.02 s. A tile
            // that shows a cook time but has no starter makes at() throw.
            EXPECT_NEAR(SecondsOnTimer(StartCooking(List().starters.at(purchase.tile))), promisedTime, 0.02);
        }
        LeaveLevel();
    }
    // Shows that the list is complete: an upgrade missing from it would still be on sale here and
    // would keep the badge on the shop's button.
    EXPECT_TRUE(std::ranges::none_of(ReadOffers(*CurrentCatalogue()), &Offer::IsOnSale));
    EXPECT_FALSE(IsShown("TopMenu/Shop/Badge"));
    // One report for each purchase, repeated tiles included. ssize gives a signed number, to match
    // the spy's int.
    EXPECT_EQ(quests->tools, std::ssize(List().purchases));
}

TEST_P(EveryPurchase, NameIsShownAtTheSizeOfTheOtherNamesOnItsShelfInEveryLanguage) {
    Arrive(List().level, kRich);
    TapSoon("TopMenu/Shop");
    Play("until ShopRoot; wait 0.5");
    for (const char* language : {"es", "en"}) {
        SCOPED_TRACE(language);
        Play(fmt::format("language {}; wait 0.2", language));
        // A shelf is a row of the grid: the tiles that stand at one height.
        std::map<int, std::set<float>> sizes;
        for (const Object* name : driver::FindShown("ShopRoot/Name")) {
            // Heights are rounded to a tenth, so tiles of one row share a key despite small
            // differences: 1.23 and 1.21 both give 12. The trace below divides by 10 to show the
            // height again.
            const int shelf = static_cast<int>(std::round(name->WorldPosition().y * 10));
            // The size that the label was laid out with. The set compares floats exactly, so a
            // shelf passes only if its names share the very same size.
            sizes[shelf].insert(name->Require<Label>().Layout().fontSize);
        }
        // Without this, a shop in which no name was found would pass, as the loop below would have
        // nothing to check.
        EXPECT_GE(sizes.size(), 1u);
        for (const auto& [shelf, shown] : sizes) EXPECT_EQ(shown.size(), 1u) << "shelf at " << shelf / 10.f;
        ExpectTextsFit();
    }
}

TEST_P(EveryPurchase, OfATeamLevelMakesCustomersWaitLongerAndTipMore) {
    Arrive(List().level, kRich);
    int payWithoutTip = 0;
    // Below any value of level 0, so that the first comparison also holds for a level whose wait
    // or tip is 0.
    WaiterStats before{-1, -1};
    // Level 0 buys nothing; it serves as the baseline for the customers' pay.
    for (int level = 0; level <= team::kTopLevel; ++level) {
        SCOPED_TRACE(level);
        if (level > 0) {
            // The row of the level about to be reached holds the price of reaching it.
            const int coinsLeft = CoinsAndGems().first - team::Table().Row(level).cost;
            // The long wait lets the celebration end, so that the button's state can be checked
            // and the shop left.
            Play("tap TopMenu/TeamUpgrade; until UpgradeTeam; tap UpgradeTeam; wait 7");
            EXPECT_EQ(CoinsAndGems().first, coinsLeft);
            // The button stays usable after each upgrade but the last, since the top level has
            // nothing above it to buy.
            EXPECT_EQ(CanTap("UpgradeTeam"), level < team::kTopLevel);
            ExpectTextsFit();
            LeaveShop();
        }
        const WaiterStats stats = team::Table().Row(level).stats;
        // exchange hands back the previous level's value and stores this one in the same step, so
        // each level is compared with the one just below it.
        EXPECT_GT(stats.WaitTime, std::exchange(before.WaitTime, stats.WaitTime));
        EXPECT_GT(stats.CoinsEarn, std::exchange(before.CoinsEarn, stats.CoinsEarn));

        StartLevel();
        Order(List().dish ? *List().dish : The<MealCreator>(List().drink).CupItemType());
        WaiterModel& customer = Level().WaitingCustomers().at(0)->Model();
        // The customer's time has to run, or the Update below would use up none of it.
        customer.SetTimeFrozen(false);
        customer.Update(1);
        // After one second the share left is 1 - 1/T, so 1 / (1 - share) gives back the full wait
        // T. With 20 s to wait the share is 0.95, and 1 / 0.05 = 20.
        EXPECT_NEAR(1 / (1 - customer.TimeLeftShare()), Level().Data().WaiterWaitingTime + stats.WaitTime, 0.01);
        ServeCustomer();
        Wait(3);
        // Taking the tip of level 0 off the total leaves the price of the dish. If 12 coins came
        // in with a tip of 2, the dish pays 10, and a later level with a tip of 3 has to bring 13.
        // The same dish is ordered at each level, which keeps that figure valid.
        if (level == 0) payWithoutTip = Level().TotalCoins() - stats.CoinsEarn;
        EXPECT_EQ(Level().TotalCoins(), payWithoutTip + stats.CoinsEarn);
        LeaveLevel();
    }
}

// Rows read as tile, spot list and total afterwards, and follow the order in which the shop lets
// the tiles be bought. The donut fryers show why order matters: they take turns, and their basins
// count together as 2, 3, 3, 4 and 4. Tile names are also the names of the objects to tap, so
// their spelling must stay as it is. An entry that gives no drink uses "Juicer"; the ribs kitchen
// passes nullptr and names a dish instead.
const ShoppingList kShoppingLists[]{
    {kBurgers,
     {{"Pan_1", {"RawMeat"}},
      {"Pan_2", {"RawMeat", 2}},
      {"Pan_3", {"RawMeat", 3}},
      {"Juicer", {"Juicer"}},
      {"Small_Fryer", {"Fries"}},
      {"Medium_Fryer", {"Fries"}},
      {"Big_Fryer", {"Fries"}}},
     {{"Pan_1", "Pans", 2},
      {"Pan_1", "Pans", 2},
      {"Pan_2", "Pans", 2},
      {"Pan_2", "Pans", 2},
      {"Pan_3", "Pans", 3},
      {"Pan_3", "Pans", 3},
      {"Pan_3", "Pans", 3},
      {"Plate_3", "BurgerPlates", 3},
      {"Juicer", "Glasses", 2},
      {"Juicer", "Glasses", 3},
      {"Small_Fryer", "Portions", 1},
      {"Small_Fryer", "Portions", 1},
      {"Medium_Fryer", "Portions", 2},
      {"Medium_Fryer", "Portions", 2},
      {"Medium_Fryer", "Portions", 2},
      {"Big_Fryer", "Portions", 3},
      {"Big_Fryer", "Portions", 3},
      {"Big_Fryer", "Portions", 3}}},
    {kDonuts,
     {{"DONUT_FRYER1", {"RawDonut"}}, {"DONUT_FRYER2", {"RawDonut", 3}}, {"DONUT_JUICER", {"Juicer"}}},
     {{"DONUT_FRYER1", "Basins", 2},
      {"DONUT_FRYER2", "Basins", 3},
      {"DONUT_FRYER1", "Basins", 3},
      {"DONUT_FRYER2", "Basins", 4},
      {"DONUT_FRYER2", "Basins", 4},
      {"DONUT_JUICER", "Glasses", 2},
      {"DONUT_JUICER", "Glasses", 3},
      {"DONUT_PLATE_2", "DonutPlates", 2},
      {"DONUT_PLATE_3", "DonutPlates", 3},
      {"DONUT_PLATE_4", "DonutPlates", 4},
      {"DONUT_PLATE_5", "DonutPlates", 5},
      {"DONUT_PLATE_6", "DonutPlates", 6}}},
    {kFish,
     {{"OVEN", {"RawDorado"}}, {"SOUP_BOWL", {"SoupPot"}}},
     {{"OVEN", "Grill", 4},
      {"OVEN", "Grill", 6},
      {"SOUP_BOWL", "Bowls", 2},
      {"SOUP_BOWL", "Bowls", 3},
      {"JUICE_GLASS", "Glasses", 2},
      {"JUICE_GLASS", "Glasses", 3},
      {"FISH_PLATE_THREE", "FishPlates", 3},
      {"FISH_PLATE_FOUR", "FishPlates", 4},
      {"FISH_PLATE_FIVE", "FishPlates", 5},
      {"FISH_PLATE_SIX", "FishPlates", 6}}},
    {kHotDog,
     {{"HOTDOG_PAN1", {"RawSausage"}},
      {"HOTDOG_PAN2", {"RawSausage", 2}},
      {"HOTDOG_PAN3", {"RawSausage", 3}},
      {"HOTDOG_JUICER", {"Juicer"}},
      {"HOTDOG_FRYER", {"RawDonut"}}},
     {{"HOTDOG_PAN1", "Pans", 1},
      {"HOTDOG_PAN1", "Pans", 1},
      {"HOTDOG_PAN2", "Pans", 2},
      {"HOTDOG_PAN2", "Pans", 2},
      {"HOTDOG_PAN2", "Pans", 2},
      {"HOTDOG_PAN3", "Pans", 3},
      {"HOTDOG_PAN3", "Pans", 3},
      {"HOTDOG_PAN3", "Pans", 3},
      {"HOTDOG_PLATE2", "HotDogPlates", 2},
      {"HOTDOG_PLATE3", "HotDogPlates", 3},
      {"HOTDOG_JUICER", "Glasses", 2},
      {"HOTDOG_JUICER", "Glasses", 3},
      {"HOTDOG_FRYER", "FryingSpots", 2},
      {"HOTDOG_FRYER", "FryingSpots", 2},
      {"HOTDOG_DONUTPLATE2", "DonutPlates", 2}}},
    {kBreakfast,
     {{"BREAKFAST_PAN1", {"RawEgg"}},
      {"BREAKFAST_PAN2", {"RawEgg", 2}},
      {"BREAKFAST_OVEN1", {"RawCroissant"}},
      {"BREAKFAST_OVEN2", {"RawCroissant", 2}},
      {"BREAKFAST_OVEN3", {"RawCroissant", 3}},
      {"BREAKFAST_FRAPPER", {"Juicer"}}},
     {{"BREAKFAST_PAN1", "Pans", 1},
      {"BREAKFAST_PAN1", "Pans", 1},
      {"BREAKFAST_PAN2", "Pans", 2},
      {"BREAKFAST_PAN2", "Pans", 2},
      {"BREAKFAST_PAN2", "Pans", 2},
      {"BREAKFAST_EGG_PLATE2", "EggPlates", 2},
      {"BREAKFAST_EGG_PLATE3", "EggPlates", 3},
      {"BREAKFAST_CROISSANT_PLATE2", "CroissantPlates", 2},
      {"BREAKFAST_CROISSANT_PLATE3", "CroissantPlates", 3},
      {"BREAKFAST_OVEN1", "Ovens", 1},
      {"BREAKFAST_OVEN1", "Ovens", 1},
      {"BREAKFAST_OVEN2", "Ovens", 2},
      {"BREAKFAST_OVEN2", "Ovens", 2},
      {"BREAKFAST_OVEN2", "Ovens", 2},
      {"BREAKFAST_OVEN3", "Ovens", 3},
      {"BREAKFAST_OVEN3", "Ovens", 3},
      {"BREAKFAST_OVEN3", "Ovens", 3},
      {"BREAKFAST_FRAPPER", "Glasses", 2},
      {"BREAKFAST_FRAPPER", "Glasses", 3}}},
    {kLunch,
     {{"LUNCH_PENNE_PAN1", {"RawPenne"}},
      {"LUNCH_PENNE_PAN2", {"RawPenne", 2}},
      {"LUNCH_SPAGETTI_PAN1", {"RawSpaghetti"}},
      {"LUNCH_SPAGETTI_PAN2", {"RawSpaghetti", 2}},
      {"LUNCH_JUICER", {"Juicer"}}},
     {{"LUNCH_PENNE_PAN1", "PennePots", 1},
      {"LUNCH_PENNE_PAN1", "PennePots", 1},
      {"LUNCH_PENNE_PAN2", "PennePots", 2},
      {"LUNCH_PENNE_PAN2", "PennePots", 2},
      {"LUNCH_PENNE_PAN2", "PennePots", 2},
      {"LUNCH_SPAGETTI_PAN1", "SpaghettiPots", 1},
      {"LUNCH_SPAGETTI_PAN1", "SpaghettiPots", 1},
      {"LUNCH_SPAGETTI_PAN2", "SpaghettiPots", 2},
      {"LUNCH_SPAGETTI_PAN2", "SpaghettiPots", 2},
      {"LUNCH_SPAGETTI_PAN2", "SpaghettiPots", 2},
      {"LUNCH_JUICER", "Glasses", 2},
      {"LUNCH_JUICER", "Glasses", 3},
      {"LUNCH_PENNE_PLATE2", "PennePlates", 2},
      {"LUNCH_PENNE_PLATE3", "PennePlates", 3},
      {"LUNCH_SPAGETTI_PLATE2", "SpaghettiPlates", 2},
      {"LUNCH_SPAGETTI_PLATE3", "SpaghettiPlates", 3}}},
    {kDessert,
     {{"Dessert_PanCake_Pan1", {"RawPancake"}},
      {"Dessert_PanCake_Pan2", {"RawPancake", 2}},
      {"Dessert_PanCake_Pan3", {"RawPancake", 3}},
      {"Dessert_CandyMaker1", {"PinkSugar"}},
      {"Dessert_CandyMaker2", {"PinkSugar", 2}},
      {"Dessert_Teapot", {"Teapot"}}},
     {{"Dessert_PanCake_Pan1", "Pans", 1},
      {"Dessert_PanCake_Pan1", "Pans", 1},
      {"Dessert_PanCake_Pan2", "Pans", 2},
      {"Dessert_PanCake_Pan2", "Pans", 2},
      {"Dessert_PanCake_Pan2", "Pans", 2},
      {"Dessert_PanCake_Pan3", "Pans", 3},
      {"Dessert_PanCake_Pan3", "Pans", 3},
      {"Dessert_PanCake_Pan3", "Pans", 3},
      {"Dessert_PanCake_Plate2", "PancakePlates", 2},
      {"Dessert_PanCake_Plate3", "PancakePlates", 3},
      {"Dessert_CandyMaker1", "CandyMakers", 1},
      {"Dessert_CandyMaker1", "CandyMakers", 1},
      {"Dessert_CandyMaker2", "CandyMakers", 2},
      {"Dessert_CandyMaker2", "CandyMakers", 2},
      {"Dessert_CandyMaker2", "CandyMakers", 2},
      {"Dessert_Candyholder2", "CandyPlates", 2},
      {"Dessert_Candyholder3", "CandyPlates", 3},
      {"Dessert_Teapot", "TeaCups", 2},
      {"Dessert_Teapot", "TeaCups", 3}},
     "Teapot"},
    {kSausages,
     {{"Sausages_Chicken_Pan1", {"RawChicken"}},
      {"Sausages_Chicken_Pan2", {"RawChicken", 2}},
      {"Sausages_Chicken_Pan3", {"RawChicken", 3}},
      {"Sausages_Pan1", {"RawSausages"}},
      {"Sausages_Pan2", {"RawSausages", 2}},
      {"Sausages_Pan3", {"RawSausages", 3}},
      {"Sausages_Juicer", {"Juicer"}}},
     {{"Sausages_Chicken_Pan1", "ChickenPans", 1},
      {"Sausages_Chicken_Pan1", "ChickenPans", 1},
      {"Sausages_Chicken_Pan2", "ChickenPans", 2},
      {"Sausages_Chicken_Pan2", "ChickenPans", 2},
      {"Sausages_Chicken_Pan2", "ChickenPans", 2},
      {"Sausages_Chicken_Pan3", "ChickenPans", 3},
      {"Sausages_Chicken_Pan3", "ChickenPans", 3},
      {"Sausages_Chicken_Pan3", "ChickenPans", 3},
      {"Sausages_Pan1", "SausagePans", 1},
      {"Sausages_Pan1", "SausagePans", 1},
      {"Sausages_Pan2", "SausagePans", 2},
      {"Sausages_Pan2", "SausagePans", 2},
      {"Sausages_Pan2", "SausagePans", 2},
      {"Sausages_Pan3", "SausagePans", 3},
      {"Sausages_Pan3", "SausagePans", 3},
      {"Sausages_Pan3", "SausagePans", 3},
      {"Sausages_Chicken_Plate2", "ChickenPlates", 2},
      {"Sausages_Chicken_Plate3", "ChickenPlates", 3},
      {"Sausages_Plate2", "SausagePlates", 2},
      {"Sausages_Plate3", "SausagePlates", 3},
      {"Sausages_Juicer", "Glasses", 2},
      {"Sausages_Juicer", "Glasses", 3}},
     "Juicer"},
    {kDuck,
     {{"Duck_DuckPan1", {"RawDuck"}},
      {"Duck_DuckPan2", {"RawDuck", 2}},
      {"Duck_DuckPan3", {"RawDuck", 3}},
      {"Duck_DonutFryer1", {"RawDonut"}},
      {"Duck_DonutFryer2", {"RawDonut", 3}},
      {"Duck_Juicer", {"Juicer"}}},
     {{"Duck_DuckPan1", "DuckPans", 1},
      {"Duck_DuckPan1", "DuckPans", 1},
      {"Duck_DuckPan2", "DuckPans", 2},
      {"Duck_DuckPan2", "DuckPans", 2},
      {"Duck_DuckPan2", "DuckPans", 2},
      {"Duck_DuckPan3", "DuckPans", 3},
      {"Duck_DuckPan3", "DuckPans", 3},
      {"Duck_DuckPan3", "DuckPans", 3},
      {"Duck_DuckPlate2", "DuckPlates", 2},
      {"Duck_DuckPlate3", "DuckPlates", 3},
      {"Duck_DonutFryer1", "Basins", 2},
      {"Duck_DonutFryer2", "Basins", 3},
      {"Duck_DonutFryer1", "Basins", 3},
      {"Duck_DonutFryer2", "Basins", 4},
      {"Duck_DonutFryer2", "Basins", 4},
      {"Duck_DonutPlate2", "DonutPlates", 2},
      {"Duck_DonutPlate3", "DonutPlates", 3},
      {"Duck_Juicer", "Glasses", 2},
      {"Duck_Juicer", "Glasses", 3}}},
    {kRibs,
     {{"Ribs_Oven_Spot2", {"RawRibs"}}, {"Waffle_Maker1", {"RawWaffle"}}, {"Waffle_Maker2", {"RawWaffle", 2}}},
     {{"Ribs_Plate2", "RibsPlates", 2},
      {"Ribs_Plate3", "RibsPlates", 3},
      {"Waffle_Maker1", "WaffleMakers", 1},
      {"Waffle_Maker1", "WaffleMakers", 1},
      {"Waffle_Maker2", "WaffleMakers", 2},
      {"Waffle_Maker2", "WaffleMakers", 2},
      {"Waffle_Maker2", "WaffleMakers", 2},
      // The oven's upgrades open its second and then its third spot.
      {"Ribs_Oven_Spot2", "OvenSpots", 2},
      {"Ribs_Oven_Spot2", "OvenSpots", 3},
      {"Waffle_Plate2", "WafflePlates", 2}},
     nullptr,
     static_cast<int>(Items::RibsItem::SimpleRibs)},
    {kFishBurger,
     {{"FishBurger_BurgerPan_1", {"RawPatty"}},
      {"FishBurger_BurgerPan_2", {"RawPatty", 2}},
      {"FishBurger_BurgerPan_3", {"RawPatty", 3}},
      {"FishBurger_FishPan_1", {"RawFish"}},
      {"FishBurger_FishPan_2", {"RawFish", 2}},
      {"FishBurger_FishPan_3", {"RawFish", 3}},
      {"FishBurger_Coffee", {"Juicer"}}},
     {{"FishBurger_BurgerPan_1", "PattyPans", 1},
      {"FishBurger_BurgerPan_1", "PattyPans", 1},
      {"FishBurger_BurgerPan_2", "PattyPans", 2},
      {"FishBurger_BurgerPan_2", "PattyPans", 2},
      {"FishBurger_BurgerPan_2", "PattyPans", 2},
      {"FishBurger_BurgerPan_3", "PattyPans", 3},
      {"FishBurger_BurgerPan_3", "PattyPans", 3},
      {"FishBurger_BurgerPan_3", "PattyPans", 3},
      {"FishBurger_FishPan_1", "FishPans", 1},
      {"FishBurger_FishPan_1", "FishPans", 1},
      {"FishBurger_FishPan_2", "FishPans", 2},
      {"FishBurger_FishPan_2", "FishPans", 2},
      {"FishBurger_FishPan_2", "FishPans", 2},
      {"FishBurger_FishPan_3", "FishPans", 3},
      {"FishBurger_FishPan_3", "FishPans", 3},
      {"FishBurger_FishPan_3", "FishPans", 3},
      {"FishBurger_BurgerPlate_2", "BurgerPlates", 2},
      {"FishBurger_BurgerPlate_3", "BurgerPlates", 3},
      {"FishBurger_FishPlate_2", "FishPlates", 2},
      {"FishBurger_FishPlate_3", "FishPlates", 3},
      {"FishBurger_Coffee", "Glasses", 2},
      {"FishBurger_Coffee", "Glasses", 3}}},
    {kFrench,
     {{"French_ChickenOven_1", {"RawChicken"}},
      {"French_ChickenOven_2", {"RawChicken", 2}},
      {"French_ChickenOven_3", {"RawChicken", 3}},
      {"French_FishEggPan_1", {"RawFish"}},
      {"French_FishEggPan_2", {"RawFish", 2}},
      {"French_Juice", {"Juicer"}}},
     {{"French_ChickenOven_1", "Ovens", 1},
      {"French_ChickenOven_1", "Ovens", 1},
      {"French_ChickenOven_2", "Ovens", 2},
      {"French_ChickenOven_2", "Ovens", 2},
      {"French_ChickenOven_2", "Ovens", 2},
      {"French_ChickenOven_3", "Ovens", 3},
      {"French_ChickenOven_3", "Ovens", 3},
      {"French_ChickenOven_3", "Ovens", 3},
      {"French_FishEggPan_1", "Pans", 1},
      {"French_FishEggPan_1", "Pans", 1},
      {"French_FishEggPan_2", "Pans", 2},
      {"French_FishEggPan_2", "Pans", 2},
      {"French_FishEggPan_2", "Pans", 2},
      {"French_ChickenPlate_2", "ChickenPlates", 2},
      {"French_ChickenPlate_3", "ChickenPlates", 3},
      {"French_FishEggPlate_2", "FishEggPlates", 2},
      {"French_Juice", "Glasses", 2},
      {"French_Juice", "Glasses", 3}}},
    {kLobster,
     {{"Lobster_ShrimpPan_1", {"RawShrimp"}},
      {"Lobster_ShrimpPan_2", {"RawShrimp", 2}},
      {"Lobster_ShrimpPan_3", {"RawShrimp", 3}},
      {"Lobster_LobsterPan_1", {"RawLobster"}},
      {"Lobster_LobsterPan_2", {"RawLobster", 2}},
      {"Lobster_LobsterPan_3", {"RawLobster", 3}},
      {"Lobster_Juice", {"Juicer"}}},
     {{"Lobster_ShrimpPan_1", "ShrimpPans", 1},
      {"Lobster_ShrimpPan_1", "ShrimpPans", 1},
      {"Lobster_ShrimpPan_2", "ShrimpPans", 2},
      {"Lobster_ShrimpPan_2", "ShrimpPans", 2},
      {"Lobster_ShrimpPan_2", "ShrimpPans", 2},
      {"Lobster_ShrimpPan_3", "ShrimpPans", 3},
      {"Lobster_ShrimpPan_3", "ShrimpPans", 3},
      {"Lobster_ShrimpPan_3", "ShrimpPans", 3},
      {"Lobster_LobsterPan_1", "LobsterPots", 1},
      {"Lobster_LobsterPan_1", "LobsterPots", 1},
      {"Lobster_LobsterPan_2", "LobsterPots", 2},
      {"Lobster_LobsterPan_2", "LobsterPots", 2},
      {"Lobster_LobsterPan_2", "LobsterPots", 2},
      {"Lobster_LobsterPan_3", "LobsterPots", 3},
      {"Lobster_LobsterPan_3", "LobsterPots", 3},
      {"Lobster_LobsterPan_3", "LobsterPots", 3},
      {"Lobster_ShrimpPlate_2", "ShrimpPlates", 2},
      {"Lobster_ShrimpPlate_3", "ShrimpPlates", 3},
      {"Lobster_LobsterPlate_2", "LobsterPlates", 2},
      {"Lobster_LobsterPlate_3", "LobsterPlates", 3},
      {"Lobster_Juice", "Glasses", 2},
      {"Lobster_Juice", "Glasses", 3}}},
    {kBaklava,
     {{"Baklava_BaklavaOven", {"BaklavaOven"}},
      {"Baklava_SweetRollOven", {"SweetRollOven"}},
      {"Baklava_CremeBruleePan", {"CremeBruleePan"}},
      {"Baklava_IceMaker", {"IceMaker"}},
      {"Baklava_Coffee", {"CoffeeMachine"}}},
     {{"Baklava_CombinationPlate_2", "CombinationPlates", 2},
      {"Baklava_CombinationPlate_3", "CombinationPlates", 3},
      {"Baklava_CremeBruleePlate_2", "CremeBruleePlates", 2},
      {"Baklava_CremeBruleePlate_3", "CremeBruleePlates", 3},
      {"Baklava_IceCup_2", "IceCupPlates", 2},
      {"Baklava_IceCup_3", "IceCupPlates", 3},
      {"Baklava_Coffee", "CoffeeCups", 2},
      {"Baklava_Coffee", "CoffeeCups", 3},
      // The ovens, the pan and the ice maker only get quicker.
      {"Baklava_BaklavaOven", "BaklavaPieces", 3},
      {"Baklava_BaklavaOven", "BaklavaPieces", 3},
      {"Baklava_SweetRollOven", "RollPieces", 9},
      {"Baklava_SweetRollOven", "RollPieces", 9},
      {"Baklava_CremeBruleePan", "CremeBruleePlates", 3},
      {"Baklava_CremeBruleePan", "CremeBruleePlates", 3},
      {"Baklava_IceMaker", "IceCupPlates", 3},
      {"Baklava_IceMaker", "IceCupPlates", 3}},
     "CoffeeMachine"},
    {kPieSteak,
     {{"PieSteak_SteakPan_1", {"RawSteak"}},
      {"PieSteak_SteakPan_2", {"RawSteak", 2}},
      {"PieSteak_SteakPan_3", {"RawSteak", 3}},
      {"PieSteak_PiePolentaOven", {"RawPie"}},
      {"PieSteak_CakeOven", {"CakeBatter", 1, "CakeOven"}},
      {"PieSteak_Juice", {"Juicer"}}},
     {{"PieSteak_SteakPan_1", "SteakPans", 1},
      {"PieSteak_SteakPan_1", "SteakPans", 1},
      {"PieSteak_SteakPan_2", "SteakPans", 2},
      {"PieSteak_SteakPan_2", "SteakPans", 2},
      {"PieSteak_SteakPan_2", "SteakPans", 2},
      {"PieSteak_SteakPan_3", "SteakPans", 3},
      {"PieSteak_SteakPan_3", "SteakPans", 3},
      {"PieSteak_SteakPan_3", "SteakPans", 3},
      {"PieSteak_SteakPlate_2", "SteakPlates", 2},
      {"PieSteak_SteakPlate_3", "SteakPlates", 3},
      {"PieSteak_PiePolentaPlate_2", "PiePolentaPlates", 2},
      {"PieSteak_PiePolentaPlate_3", "PiePolentaPlates", 3},
      // Each oven's upgrades open its second and then its third place.
      {"PieSteak_PiePolentaOven", "OvenSlots", 2},
      {"PieSteak_PiePolentaOven", "OvenSlots", 3},
      {"PieSteak_CakeOven", "Cakes", 2},
      {"PieSteak_CakeOven", "Cakes", 3},
      {"PieSteak_Juice", "Glasses", 2},
      {"PieSteak_Juice", "Glasses", 3}}},
};
const ShoppingList& EveryPurchase::List() {
    // The scene is turned into a string so that the characters are compared. The definition stands
    // below the table because it reads it.
    const auto list = std::ranges::find(kShoppingLists, GetParam().sceneName,
                                        [](const ShoppingList& list) { return std::string(list.level.scene); });
    // A kitchen added to BuiltKitchens() without an entry in the table stops here by name, instead
    // of passing with nothing bought.
    if (list == std::end(kShoppingLists)) throw std::out_of_range("no shopping list for " + GetParam().sceneName);
    return *list;
}

// Runs the three tests above for each built kitchen and puts the kitchen's name into the test's
// name.
INSTANTIATE_TEST_SUITE_P(Shop, EveryPurchase, testing::ValuesIn(BuiltKitchens()),
                         [](const auto& test) { return TestNameOf(test.param); });

TEST_F(ShopJourney, ASkinIsTriedOnBoughtAndWornInTheRestaurant) {
    Arrive(kBurgers, kRich, 100);
    // The torso's picture tells which outfit a figure wears. Inactive children are searched as
    // well, so the rig is found even while it is hidden.
    const auto torsoOf = [](const Object& holder) {
        return FindInChildren<Rig>(holder, Inactive::Include)->Picture("torso");
    };
    Play("tap TopMenu/TeamUpgrade; until SkinsTab; tap SkinsTab; wait 0.5");
    const Sprite everyday = torsoOf(*FindByName("Figure"));
    Play("tap UniformSkin/Get; until SkinPurchaseView/Close");
    // The figure already wears the skin while its purchase is only being offered; closing the
    // offer must give back the everyday picture and cost nothing.
    EXPECT_NE(torsoOf(*FindByName("Figure")), everyday);
    EXPECT_FALSE(IsShown("ShopTopPanel/Back"));
    ExpectTextsFit();
    Play("tap SkinPurchaseView/Close; gone SkinPurchaseView");
    EXPECT_EQ(torsoOf(*FindByName("Figure")), everyday);
    EXPECT_EQ(CoinsAndGems(), std::pair(kRich, 100));

    std::map<CharacterType, Sprite> uniforms;
    for (const CharacterType type : EnumValues<CharacterType>()) {
        const StoreSkinInfo skin = *Global<CharactersManager>().TryGetSkinInfoForCharacter(type, "UniformSkin");
        // The conditional below picks the half of the pair to charge, and the price is subtracted
        // from it in place. For a skin of 30 gems, (50000, 100) becomes (50000, 70).
        auto expected = CoinsAndGems();
        (skin.ObtainingMethod == SkinObtainingMethod::Gems ? expected.second : expected.first) -= skin.SkinPrice;
        Play("tap " + EnumName(type) + "; wait 0.1; tap UniformSkin/Get; until Confirm");
        DoubleTapConfirm();
        // Lets the purchase play out before the wallet and the figure are read and the next
        // character is tapped.
        Wait(1.6f);
        EXPECT_EQ(CoinsAndGems(), expected);
        uniforms[type] = torsoOf(*FindByName("Figure"));
    }
    LeaveShop();
    StartLevel();
    Order(Items::BurgerItem::Juice);
    const Waiter& customer = *Level().WaitingCustomers().at(0);
    // Whichever character walks in, its uniform was bought above, so at() finds an entry for it.
    EXPECT_EQ(torsoOf(customer.View().GetObject()), uniforms.at(customer.Type()));
    // Guards the comparison above, which would also hold if buying had changed no picture at all.
    EXPECT_NE(uniforms.at(CharacterType::FLYNN), everyday);
}

TEST_F(ShopJourney, EquipmentWithTooFewCoinsIsRefusedOrToppedUpWithGemsAndChargedOnce) {
    Arrive(kBurgers, 0);
    const int price = *ReadOffers(*CurrentCatalogue()).front().price;
    // One coin short and without gems, so the purchase can neither be paid nor topped up.
    SetWallet(price - 1, 0);
    OpenPanel("Pan_1");
    // The panel writes what the player owns, in red, before the price.
    EXPECT_EQ(TextOf("CoinsNotEnough"), fmt::format("<color=#D80E2A>{}</color>/{}", price - 1, price));
    Play("tap Confirm; wait 1");
    EXPECT_EQ(CoinsAndGems(), std::pair(price - 1, 0));
    EXPECT_EQ(PanLevel(), 0);

    DeclineGems();
    Play("until ToolUpgradePanel/Confirm");
    // The same panel is confirmed again, this time with gems to make up the missing coin.
    Global<Wallet>().SetTotalGems(20);
    // The bonus is for coins earned: a gem buys a hundred coins, and the change is exact.
    Global<Wallet>().SetExtraCoinsBonus(25);
    EXPECT_FALSE(GPrefs::HasKey("XPromoTimer"));
    DoubleTapConfirm();
    EXPECT_TRUE(GPrefs::HasKey("XPromoTimer"));
    EXPECT_FALSE(CanTap("ShopTopPanel/Back"));
    // The game is quit in the middle of the celebration.
    Restart();
    Play("until Play");
    // One gem adds 100 coins to the price - 1 in hand, and the price goes off: 99 coins and 19
    // gems. A bonus on the bought coins or a second charge would give other numbers.
    EXPECT_EQ(CoinsAndGems(), std::pair(99, 19));
    // The upgrade was saved when it was paid for, not at the end of the celebration that the
    // restart cut off.
    EXPECT_EQ(PanLevel(), 1);
}

TEST_F(ShopJourney, ATeamLevelIsChargedOnceAndKeptWhenThePlayerLeavesAtOnce) {
    Arrive(kBurgers, 0);
    const int price = team::NextUpgrade()->cost;
    // Fifty coins short with no gems: the first press must leave the team at level 0.
    SetWallet(price - 50, 0);
    Play("tap TopMenu/TeamUpgrade; until UpgradeTeam; tap UpgradeTeam; wait 1");
    EXPECT_EQ(team::Level(), 0);

    DeclineGems();
    Play("until UpgradeTeam");
    SetWallet(price - 50, 50);
    // The second tap follows at once and the shop is left straight after, so the purchase has to
    // be complete, and made only once, by then.
    Play("tap UpgradeTeam; tap UpgradeTeam");
    LeaveShop();
    // price - 50, plus 100 for one gem, less the price, leaves 50 coins and 49 gems.
    EXPECT_EQ(CoinsAndGems(), std::pair(50, 49));
    EXPECT_EQ(team::Level(), 1);
    EXPECT_EQ(quests->teamLevels, 1);

    // While the stars fly, only the settings lead out.
    Play("tap TopMenu/TeamUpgrade; until UpgradeTeam; tap UpgradeTeam; wait 1.5; tap Back; tap SkinsTab; wait 0.5");
    // The taps on Back and on the skins' tab did nothing, so the team's screen is still up.
    EXPECT_TRUE(IsShown("TeamUI"));
    EXPECT_FALSE(Global<Input>().IsMultiTouchEnabled());
    Play("tap Settings; until GoToLobby; tap GoToLobby; until TopMenu/Shop; wait 3");
    EXPECT_EQ(team::Level(), 2);
    EXPECT_EQ(quests->teamLevels, 2);
    // Leaving through the settings cuts the celebration short, and touch with several fingers must
    // come back all the same, or it would stay off for the levels that follow.
    EXPECT_TRUE(Global<Input>().IsMultiTouchEnabled());
}

TEST_F(ShopJourney, AWatchedVideoLendsAPanItsNextLevelForADay) {
    Arrive(kBurgers, 0);
    const Station pan = StationOf(BurgerItem::Pan_1);
    OpenPanel("Pan_1");
    Play("tap TryOnce; until Advert/Close 60; tap Advert/Close; until ToolUpgradePanel/Close; wait 3");
    // The loan raises the level that the station works with and leaves the saved one at 0, so it
    // can run out without taking anything back.
    EXPECT_EQ(pan.UpgradeLevel(), 1);
    EXPECT_EQ(PanLevel(), 0);

    // Closes the open panel before opening the next, so a panel must be open at each call; the one
    // it opens stays up for the following call.
    const auto offersTrial = [&](std::string_view tile) {
        Play("tap ToolUpgradePanel/Close; gone ToolUpgradePanel");
        OpenPanel(tile);
        return IsShown("TryOnce");
    };
    // While one loan runs no other is offered, neither for the same pan nor for other equipment.
    EXPECT_FALSE(offersTrial("Pan_1"));
    EXPECT_FALSE(offersTrial("Juicer"));
    EXPECT_FALSE(offersTrial("Pan_3"));
    // A full day in seconds, 24 * 3600, after which the loan has ended and the trial is offered
    // again.
    Play("clock 86400");
    EXPECT_EQ(pan.UpgradeLevel(), 0);
    EXPECT_TRUE(offersTrial("Pan_1"));
}

TEST_F(ShopJourney, ALockedTileOrAnUnreadablePriceSellsNothing) {
    Arrive(kBurgers, kRich);
    OpenPanel("Pan_1");
    // A fixed wait, because no panel is expected and there is nothing to wait for by name.
    Play("tap Close; gone ToolUpgradePanel; tap Big_Fryer; wait 0.5");
    EXPECT_FALSE(IsShown("ToolUpgradePanel"));

    // Without the table no price can be read. The panel still opens, and confirming it must
    // neither take coins nor raise the pan's level.
    Global<AppModel>().RestaurantCSV.CookingItemsData = {};
    Play("language es");
    OpenPanel("Pan_1");
    Play("tap Confirm; wait 0.5");
    EXPECT_EQ(CoinsAndGems().first, kRich);
    EXPECT_EQ(PanLevel(), 0);
}

}  // namespace
}  // namespace vantorel
