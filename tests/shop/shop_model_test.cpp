// What the shop offers, writes and charges, without its screens.

#include <set>

#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/json_node.h"
#include "core/save/save_keys.h"
#include "shop/equipment/cooking_items_helper.h"
#include "shop/equipment/offer.h"
#include "shop/equipment/pages/pages.h"
#include "shop/prices.h"
#include "shop/shop_badges.h"
#include "shop/team/team_level.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using enum RestaurantId;
using Saved = std::vector<std::pair<std::string, int>>;

// Passed as the default of `GetInt`, so an expected value of `kAbsent` asks that the key is not
// stored at all. A stored -1 would read the same.
constexpr int kAbsent = -1;

// The key begins with `Burger_` for the items of the other kitchens too: `DONUT_FRYER1` gives
// `Burger_Upgrade_GreenTimerDONUT_FRYER1`. The strings name saved data, so they are spelt out here
// and not taken from the code under test.
std::string Green(std::string item) {
    return "Burger_Upgrade_GreenTimer" + item;
}

// The older twin of the green key. The migration cases below save a level under it and look at
// where that level ends up.
std::string Red(std::string item) {
    return "Burger_Upgrade_RedTimer" + item;
}

// Each test puts the player somewhere with `StandAt`, then reads the offers or the raw save keys.
// Save, progress and CSV data are shared by the whole process, so a test that skips `StandAt`
// would see what an earlier step left there.
class ShopModel : public ModelTest {
protected:
    /// Starts from an empty save, but for `saved`, before that level of the restaurant.
    static const ShopCatalogue& StandAt(RestaurantId restaurant, int level, const Saved& saved = {}) {
        // The wipe comes first, because everything below writes into the fresh save.
        GPrefs::SetDataJson(ParseJsonText("{}"), false);
        // Progress counts levels won, so standing before level 3 of the first restaurant means a
        // total of 2.
        int total = level - 1;
        // A restaurant whose kitchen is still to come is passed over.
        for (const auto& entry : RestaurantsConfig::Restaurants()) {
            // Adds up the earlier restaurants, which relies on the ids being in the order of play.
            if (entry.id < restaurant && entry.hasKitchen) total += Model().GetTotalLevelForRestaurant(entry.id);
        }
        // The CSV update and `CurrentCatalogue` are not told which restaurant is meant, so the
        // progress has to be in place before both.
        Progress::SetLevelsWon(total);
        for (const auto& [key, value] : saved) GPrefs::SetInt(key, value);
        Global<CsvLoadingService>().UpdateRestaurantCsv();
        // The pointer is followed unchecked: the level asked for must lie in a restaurant that has
        // a page.
        return *CurrentCatalogue();
    }

    /// A letter for each item: Locked, Buyable, Upgradable, Finished, or a dot for one that has no tile.
    static std::string Looks(const ShopCatalogue& catalogue) {
        // The letter is picked by the number of the look, so `"LBUF"` has to keep the order of
        // that enum. An item without a tile gets its dot whatever its look is.
        std::string looks;
        for (const Offer& offer : ReadOffers(catalogue)) looks += offer.hasTile ? "LBUF"[int(offer.look)] : '.';
        return looks;
    }

    // Reads the offers again on each call, so the result shows the save as it is now and goes
    // stale with the next purchase. An unknown name throws, which fails the test at once instead
    // of letting it go on with an empty offer.
    static Offer OfferOf(const ShopCatalogue& catalogue, std::string_view item) {
        for (const Offer& offer : ReadOffers(catalogue)) {
            if (offer.Item().station.name == item) return offer;
        }
        throw std::out_of_range(std::string(item));
    }

    // Looks at the listed keys alone; other keys in the save do not matter. The key is printed
    // because the numbers say little by themselves.
    static void ExpectSaved(const Saved& expected) {
        for (const auto& [key, value] : expected) EXPECT_EQ(GPrefs::GetInt(key, kAbsent), value) << key;
    }
};

// One unit of the second part covers up to 100 missing coins, rounded up. For 250 with 99 coins
// the team takes no coins and 3 units, while equipment takes the 99 coins and needs 2 units for
// the other 151.
TEST(ShopPrices, TheTeamTakesWholeHundredsOfCoinsAndEquipmentTakesAll) {
    struct Case {
        int cost, coins;
        ComplexCost team, equipment;
    };
    // The rows stand at the edges: just enough coins, one coin short, no coins, less than a
    // hundred of them, and a cost of zero, which takes nothing of either kind.
    for (const Case& c : {Case{2500, 2500, {2500, 0}, {2500, 0}}, Case{2500, 2499, {2400, 1}, {2499, 1}},
                          Case{150, 0, {0, 2}, {0, 2}}, Case{250, 99, {0, 3}, {99, 2}}, Case{0, 0, {}, {}}}) {
        EXPECT_EQ(ComplexCost::Get(c.cost, c.coins), c.team) << c.cost << " with " << c.coins;
        EXPECT_EQ(ComplexCost::WithTopUp(c.cost, c.coins), c.equipment) << c.cost << " with " << c.coins;
    }
}

// Each string has one letter per item in page order. `UBLBUUBL` for the burger kitchen means pan 1
// upgradable, pan 2 on sale, pan 3 locked, plate on sale, juicer and first fryer upgradable,
// second fryer on sale, third locked. The third row shows a gap in the chain: pan 3 is owned, yet
// pan 2 is still on sale.
TEST_F(ShopModel, TilesFollowThePurchaseChainAndTheKitchensEquipment) {
    struct Case {
        RestaurantId restaurant;
        int level;
        Saved saved;
        const char* looks;
    };
    // Burger: three pans, plate, juicer, three fryers. Donut: two fryers, juicer, plates. Fish: grill, soup, juicer,
    // plates.
    const Case cases[]{
        {BurgerRestaurant, 1, {}, "ULLBLLLL"},
        {BurgerRestaurant, 3, {}, "UBLBUUBL"},
        {BurgerRestaurant, 3, {{"Burger_Pan_3", 1}, {Green("Pan_1"), 2}, {"Burger_Plate_3", 1}}, "FBUFUUBL"},
        {BurgerRestaurant, 3, {{"Burger_Pan_2", 1}, {"Burger_Medium_Fryer", 1}}, "UUBBU.UB"},
        {DonutRestaurant, 5, {}, "ULUBLLLL"},
        {DonutRestaurant, 5, {{Green("DONUT_FRYER1"), 1}, {"Donut_DONUT_PLATE_2", 1}}, "UBUFBLLL"},
        {FishRestaurant, 6, {}, "ULUFBLLL"},
        {FishRestaurant, 7, {{Green("OVEN"), 7}}, "FUUFBLLL"},
    };
    // `StandAt` wipes the save for each row, so the rows do not depend on each other.
    for (const Case& c : cases) EXPECT_EQ(Looks(StandAt(c.restaurant, c.level, c.saved)), c.looks);
}

// The kinds of group that none of the shipped pages has yet.
TEST_F(ShopModel, APageIsPutTogetherFromTheCommonGroups) {
    // The old red level is there to be ignored: the page below turns the migration off, so the
    // juicer must start as upgradable and not as finished.
    StandAt(BurgerRestaurant, 5, {{Red("Juicer"), 2}});
    // The prefix and the station name together make the key, as in `_DuckPlate2`.
    const KitchenKeys keys{.savePrefix = "_Duck"};
    // With one tile for both plates, just one of them shows at a time and the other is a dot.
    const ShopGroup plates = Plates({.stations = {{keys, "Plate2"}, {keys, "Plate3"}},
                                     .spots = SpotFlags({"Plates", {"_DuckPlate2", "_DuckPlate3"}}),
                                     .dishes = {{}},
                                     .layout = GroupLayout::OneTile});
    // Both fryers feed one counter, so an upgrade of either raises the same key.
    const ShopGroup fryers = WithTwoBasins(Cookers({.stations = {{keys, "Fryer1"}, {keys, "Fryer2"}}}),
                                           *SharedSpotCounter("Basins", "_DuckFryerSpot", 2), {});
    ShopGroup oven = Cookers({.stations = {{keys, "Oven"}}});
    // Growth ends at level 1: the oven's first upgrade brings its counter to 2, and the second
    // finishes the oven but leaves the counter at 2.
    oven.items[0].spots = SpotCounter({.key = "_DuckOvenSpot", .lastGrowingLevel = 1});
    // The order of the groups is the order of the letters in the strings below.
    const ShopCatalogue catalogue{
        .groups = {plates, fryers, oven,
                   DrinkMachine({.station = {keys, "Juicer"},
                                 .spots = SpotFlags({"Glasses", {"_DuckJuicerGlass2", "_DuckJuicerGlass3"}})})},
        .migratesOldUpgrades = false};
    PrepareSave(catalogue);
    // Plate 2 is on sale and hides plate 3, fryer 1 is upgradable, fryer 2 locked, oven and juicer
    // upgradable.
    EXPECT_EQ(Looks(catalogue), "B.ULUU");

    struct Step {
        const char* item;
        const char* looks;
        Saved saved;
    };
    // The steps build on each other and cannot be reordered. The fryers' counter goes 2, 3, 4 with
    // the upgrade of the first, the purchase of the second and its first upgrade, then stays at 4
    // when the second upgrade finishes it.
    const Step steps[]{
        {"Plate2", ".BULUU", {{"_DuckPlate2", 1}}},
        {"Plate3", ".FULUU", {{"_DuckPlate3", 1}}},
        {"Fryer1", ".FUBUU", {{"_DuckFryerSpot", 2}}},
        {"Fryer2", ".FUUUU", {{"_DuckFryerSpot", 3}}},
        {"Fryer2", ".FUUUU", {{"_DuckFryerSpot", 4}}},
        {"Fryer2", ".FUFUU", {{"_DuckFryerSpot", 4}}},
        {"Oven", ".FUFUU", {{"_DuckOvenSpot", 2}}},
        {"Oven", ".FUFFU", {{"_DuckOvenSpot", 2}}},
        {"Juicer", ".FUFFU", {{"_DuckJuicerGlass2", 1}, {"_DuckJuicerGlass3", kAbsent}}},
        {"Juicer", ".FUFFF", {{"_DuckJuicerGlass3", 1}}},
    };
    for (const Step& step : steps) {
        // The offer is looked up anew for each step, since the same item stands for another
        // purchase once the last one is stored.
        StorePurchase(OfferOf(catalogue, step.item));
        EXPECT_EQ(Looks(catalogue), step.looks);
        ExpectSaved(step.saved);
    }
}

TEST_F(ShopModel, ATileThatOffersItsItemsInTurnBearsNoNumberAndTilesSideBySideEachBearTheirOwn) {
    for (const ShopCatalogue& catalogue : ShopCatalogues()) {
        for (const ShopGroup& group : catalogue.groups) {
            // A set drops repeats, so its size equals the number of items just when all the names
            // differ.
            std::set<std::string> names;
            for (const ShopItem& item : group.items) {
                SCOPED_TRACE(item.station.name);
                names.insert(item.name);
                if (group.layout == GroupLayout::OneTile) {
                    // `npos` means that no digit and no `#` was found.
                    EXPECT_EQ(item.name.find_first_of("#0123456789"), std::string::npos) << item.name;
                }
            }
            // Waits for the whole group to be read, as the repeated name may be the last one.
            if (group.layout == GroupLayout::SideBySide) {
                EXPECT_EQ(names.size(), group.items.size());
            }
        }
    }
}

TEST_F(ShopModel, OldUpgradeKeysAndSpotsBecomeLevels) {
    struct Case {
        RestaurantId restaurant;
        Saved before, after;
    };
    // Spots and levels are worked out from each other in both directions. The fish grill has two
    // spots at the start and two more per level: 6 spots become level 2, level 1 becomes 4 spots,
    // and with nothing saved it gets 2. A red level moves to the green key if that is absent, but
    // where both are saved, as for `Pan_2`, both stay.
    const Case cases[]{
        {BurgerRestaurant, {}, {{"Burger_Plate_2", 1}, {Green("Juicer"), kAbsent}, {"Burger_Glass_2", kAbsent}}},
        {BurgerRestaurant,
         {{Red("Juicer"), 2}},
         {{Green("Juicer"), 2}, {Red("Juicer"), kAbsent}, {"Burger_Glass_3", 1}}},
        {BurgerRestaurant, {{Green("Pan_2"), 2}, {Red("Pan_2"), 1}}, {{Green("Pan_2"), 2}, {Red("Pan_2"), 1}}},
        {DonutRestaurant, {{"Donut_DONUT_JUICERGlass2", 1}}, {{Green("DONUT_JUICER"), 1}}},
        {DonutRestaurant, {{"Donut_FryerSpot", 3}}, {{Green("DONUT_FRYER1"), 1}, {Green("DONUT_FRYER2"), kAbsent}}},
        {DonutRestaurant, {{Red("DONUT_FRYER2"), 1}}, {{"Donut_FryerSpot", 4}}},
        {FishRestaurant, {{"FishRestaurant_OVENOvenSpot", 6}}, {{Green("OVEN"), 2}}},
        {FishRestaurant, {{Green("OVEN"), 1}}, {{"FishRestaurant_OVENOvenSpot", 4}}},
        {FishRestaurant,
         {{"FishRestaurant_JUICE_GLASSJuiceSpot", 2}},
         {{Green("JUICE_GLASS"), 2}, {"FishRestaurant_SOUP_BOWLSoupSpot", 0}, {"FishRestaurant_OVENOvenSpot", 2}}},
    };
    for (const Case& c : cases) {
        // Level 10 is the same for all rows, so the saved keys alone make the difference.
        PrepareSave(StandAt(c.restaurant, 10, c.before));
        ExpectSaved(c.after);
    }
}

// A missing row would be a free purchase, and a row that nothing applies would light the badge for ever.
TEST_F(ShopModel, EveryPageAndItsShippedPriceListMatchRowForRow) {
    for (const RestaurantsConfig::Entry& entry : RestaurantsConfig::Restaurants()) {
        if (!entry.hasKitchen) continue;
        SCOPED_TRACE(entry.sceneName);
        // Standing at the last level leaves no item locked for want of progress.
        const int levels = Model().GetTotalLevelForRestaurant(entry.id);
        const ShopCatalogue& catalogue = StandAt(entry.id, levels, {{SaveKeys::Pan2Unlock, 1}});
        size_t bought = 0;
        // The offers are read again on each pass because every purchase can change them.
        for (size_t i = 0; i < ReadOffers(catalogue).size(); ++i) {
            // Buys item `i` until it is no longer on sale, fetching the next offer in the
            // condition itself. Items are visited once in page order, so one that opened through a
            // later item would be left unbought and the count below would fall short.
            for (Offer offer; (offer = ReadOffers(catalogue)[i]).IsOnSale(); ++bought) {
                // The price is an optional. An empty one compares less than 0, so a missing price
                // fails here as a zero one does.
                EXPECT_GT(offer.price, 0) << offer.RowKey();
                EXPECT_TRUE(CookingItemsHelper::IsUpgradeAvailable(offer.RowKey())) << offer.RowKey();
                StorePurchase(offer);
                EXPECT_FALSE(CookingItemsHelper::IsUpgradeAvailable(offer.RowKey())) << offer.RowKey();
            }
        }
        // Equal counts mean that no row of the list is left without a purchase that uses it.
        EXPECT_EQ(bought, CookingItemsHelper::Data().size());
        EXPECT_EQ(team::Table().GetMaxTeamUpgradeLevel(), team::kTopLevel);
        // Starts at 1, since row 0 is the team before its first upgrade.
        for (int level = 1; level <= team::kTopLevel; ++level) EXPECT_GT(team::Table().Row(level).cost, 0);
    }
}

TEST_F(ShopModel, TheBadgeIsLitExactlyWhileATileWearsTheRibbon) {
    for (const ShopCatalogue& page : ShopCatalogues()) {
        StandAt(page.restaurant, 1, {{SaveKeys::Pan2Unlock, 1}});
        int ribbons = 0;
        // Walks through all the levels of one restaurant without wiping the save, so the purchases
        // add up. It ends when the progress moves on to another page, which is told by the address
        // of the catalogue.
        for (; CurrentCatalogue() == &page; Progress::SetLevelsWon(Progress::NextLevel())) {
            // Ends at the first empty offer. Each purchase has to change what is recommended, or
            // this would go round for ever.
            while (const std::optional<Offer> offer = RecommendedOffer(page)) {
                EXPECT_TRUE(IsEquipmentRecommended()) << offer->RowKey();
                StorePurchase(*offer);
                ++ribbons;
            }
            EXPECT_FALSE(IsEquipmentRecommended()) << Progress::LevelsWon();
        }
        // Without a single ribbon the inner loop would never run, and the test would pass having
        // shown nothing.
        EXPECT_GT(ribbons, 0);
    }
}

TEST_F(ShopModel, ABadCostIsLoggedAndFreeButAMissingListGivesNoPrice) {
    const ShopCatalogue& catalogue = StandAt(BurgerRestaurant, 5);
    // Changed after `StandAt`, which updates the CSV data itself. The text does not count as a
    // whole number of coins.
    Model().RestaurantCSV.CookingItemsData.Data["Pan_1_Upgrade"]["cost"] = "1.500";
    // This is a price of 0, not an absent price: the optional holds a value.
    EXPECT_EQ(OfferOf(catalogue, "Pan_1").price, 0);
    EXPECT_TRUE(Logged("Check restaurant CSV for correct cost value for Pan_1_Upgrade."));

    Model().RestaurantCSV.CookingItemsData = {};
    // With the list gone there is no value at all, so the item cannot pass for a free one.
    EXPECT_EQ(OfferOf(catalogue, "Pan_1").price, std::nullopt);
    EXPECT_TRUE(Logged("Failed to get price of item Pan_1 operation Upgrade"));
}

TEST_F(ShopModel, OldCharacterLevelsBecomeTheTeamLevelOnceAndTheBadgeWaitsForItsLevel) {
    // Two characters at level 2 make a team of level 3: the starting 1 and one for each upgrade
    // made.
    StandAt(BurgerRestaurant, 5,
            {{"FLYNNUpgradesLevel_BurgerResturant", 2}, {"OLLIEUpgradesLevel_BurgerResturant", 2}});
    EXPECT_EQ(team::Level(), 3);
    EXPECT_FALSE(IsTeamUpgradeRecommended());

    StandAt(BurgerRestaurant, 5, {{"MIAUpgradesLevel_BurgerResturant", 1}});
    EXPECT_EQ(team::Level(), 1);
    // The level was converted by the first read above, so a character level that changes
    // afterwards has no effect.
    GPrefs::SetInt("MIAUpgradesLevel_BurgerResturant", 3);
    EXPECT_EQ(team::Level(), 1);
    // The table names the level about to be played, while progress counts those won. If it said
    // 10, the badge would be dark with 8 won and lit with 9.
    const int from = team::Table().Row(2).recommendedLevel;
    Progress::SetLevelsWon(from - 2);
    EXPECT_FALSE(IsTeamUpgradeRecommended());
    Progress::SetLevelsWon(from - 1);
    EXPECT_TRUE(IsTeamUpgradeRecommended());
}

TEST_F(ShopModel, ATeamLevelBeyondTheTableCountsAsItsNearestRow) {
    // A saved 9 is read as the top row and -1 as row 0, so a damaged or newer save still gets
    // valid stats.
    for (const auto& [saved, row] : {std::pair{9, team::kTopLevel}, {-1, 0}}) {
        StandAt(BurgerRestaurant, 5, {{"BurgerResturant_TeamUpgradesLevel", saved}});
        EXPECT_EQ(CurrentTeamStats("BurgerResturant").CoinsEarn, team::Table().Row(row).stats.CoinsEarn);
    }
}

TEST(TeamTable, IsReadByItsColumnNamesAndRefusedWhenMalformed) {
    const auto read = [](std::string text) {
        RestaurantCSV file;
        file.TeamUpgrades = std::move(text);
        return TeamUpgradesData::Read(file);
    };
    // The columns are out of their usual order, one is unknown and the lines end in CRLF, so
    // reading by position would fail.
    const std::string header = "recommended from level,note,level,cost,wait_time,tips\r\n";
    // Row 2 is found by its level and not by its place in the text. The blank line is passed over,
    // and of two rows for level 2 the first one counts.
    const TeamUpgradeData row = read(header + "10,,2,300,2.5,4\r\n\r\n11,,2,999,9,9").Row(2);
    EXPECT_EQ(std::tuple(row.recommendedLevel, row.cost, row.stats.WaitTime, row.stats.CoinsEarn),
              std::tuple(10, 300, 2.5f, 4));
    // In turn: a row one field short, a cost that is not a number, an empty text, and a header
    // with `Level` where the good one has `level`.
    for (const std::string& bad : {header + "10,,2,300,2.5", header + "10,,2,many,2.5,4", std::string(),
                                   std::string("Level,cost,tips,wait_time,recommended from level\n0,0,0,0,0")}) {
        EXPECT_ANY_THROW(read(bad)) << bad;
    }
}

}  // namespace
}  // namespace vantorel
