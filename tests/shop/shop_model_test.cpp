// What the shop offers, writes and charges, without its screens.

#include "core/save/constant.h"
#include "core/save/data_utils.h"
#include "core/save/gprefs.h"
#include "core/save/json_node.h"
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

constexpr int kAbsent = -1;

std::string Green(std::string item) {
    return "Burger_Upgrade_GreenTimer" + item;
}

std::string Red(std::string item) {
    return "Burger_Upgrade_RedTimer" + item;
}

class ShopModel : public ModelTest {
protected:
    /// Starts from an empty save, but for `saved`, before that level of the restaurant.
    static const ShopCatalogue& StandAt(RestaurantId restaurant, int level, const Saved& saved = {}) {
        GPrefs::SetDataJson(ParseJsonText("{}"), false);
        int total = level - 1;
        for (int id = 0; id < static_cast<int>(restaurant); ++id) total += Model().GetTotalLevelForRestaurant(id);
        DataUtils::SetTotalsLevelsPlayed(total);
        for (const auto& [key, value] : saved) GPrefs::SetInt(key, value);
        Global<CsvLoadingService>().UpdateRestaurantCsv();
        return *CurrentCatalogue();
    }

    /// A letter for each item: Locked, Buyable, Upgradable, Finished, or a dot for one that has no tile.
    static std::string Looks(const ShopCatalogue& catalogue) {
        std::string looks;
        for (const Offer& offer : ReadOffers(catalogue)) looks += offer.hasTile ? "LBUF"[int(offer.look)] : '.';
        return looks;
    }

    static Offer OfferOf(const ShopCatalogue& catalogue, std::string_view item) {
        for (const Offer& offer : ReadOffers(catalogue)) {
            if (offer.Item().station.name == item) return offer;
        }
        throw std::out_of_range(std::string(item));
    }

    static void ExpectSaved(const Saved& expected) {
        for (const auto& [key, value] : expected) EXPECT_EQ(GPrefs::GetInt(key, kAbsent), value) << key;
    }
};

TEST(ShopPrices, TheTeamTakesWholeHundredsOfCoinsAndEquipmentTakesAll) {
    struct Case {
        int cost, coins;
        ComplexCost team, equipment;
    };
    for (const Case& c : {Case{2500, 2500, {2500, 0}, {2500, 0}}, Case{2500, 2499, {2400, 1}, {2499, 1}},
                          Case{150, 0, {0, 2}, {0, 2}}, Case{250, 99, {0, 3}, {99, 2}}, Case{0, 0, {}, {}}}) {
        EXPECT_EQ(ComplexCost::Get(c.cost, c.coins), c.team) << c.cost << " with " << c.coins;
        EXPECT_EQ(ComplexCost::WithTopUp(c.cost, c.coins), c.equipment) << c.cost << " with " << c.coins;
    }
}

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
        {BurgerResturant, 1, {}, "ULLBLLLL"},
        {BurgerResturant, 3, {}, "UBLBUUBL"},
        {BurgerResturant, 3, {{"Burger_Pan_3", 1}, {Green("Pan_1"), 2}, {"Burger_Plate_3", 1}}, "FBUFUUBL"},
        {BurgerResturant, 3, {{"Burger_Pan_2", 1}, {"Burger_Medium_Fryer", 1}}, "UUBBU.UB"},
        {DonutResturant, 5, {}, "ULUBLLLL"},
        {DonutResturant, 5, {{Green("DONUT_FRYER1"), 1}, {"Donut_DONUT_PLATE_2", 1}}, "UBUFBLLL"},
        {FishRestaurant, 6, {}, "ULUFBLLL"},
        {FishRestaurant, 7, {{Green("OVEN"), 7}}, "FUUFBLLL"},
    };
    for (const Case& c : cases) EXPECT_EQ(Looks(StandAt(c.restaurant, c.level, c.saved)), c.looks);
}

TEST_F(ShopModel, OneTileOffersItsGroupInTurnAndACounterStopsGrowing) {
    StandAt(BurgerResturant, 5);
    const KitchenKeys keys{.savePrefix = "HotDog_"};
    ShopGroup plates = Plates({{keys, "PLATE2"}, {keys, "PLATE3"}}, 2, "", {{}});
    plates.layout = GroupLayout::OneTile;
    const ShopItem fryer{.station = {keys, "FRYER"},
                         .upgradeHeading = "{Upgrade}",
                         .spots = SpotCounter({.key = "HotDog_FryerSpot", .lastGrowingLevel = 1})};
    const ShopCatalogue catalogue{.groups = {plates, {.items = {fryer}}}};

    EXPECT_EQ(Looks(catalogue), "B.U");
    for (const auto& [item, looks] :
         {std::pair{"PLATE2", ".BU"}, {"PLATE3", ".FU"}, {"FRYER", ".FU"}, {"FRYER", ".FF"}}) {
        StorePurchase(OfferOf(catalogue, item));
        EXPECT_EQ(Looks(catalogue), looks);
    }
    ExpectSaved({{"HotDog_FryerSpot", 2}});
}

TEST_F(ShopModel, OldUpgradeKeysAndSpotsBecomeLevels) {
    struct Case {
        RestaurantId restaurant;
        Saved before, after;
    };
    const Case cases[]{
        {BurgerResturant, {}, {{"Burger_Plate_2", 1}, {Green("Juicer"), kAbsent}, {"Burger_Glass_2", kAbsent}}},
        {BurgerResturant,
         {{Red("Juicer"), 2}},
         {{Green("Juicer"), 2}, {Red("Juicer"), kAbsent}, {"Burger_Glass_3", 1}}},
        {BurgerResturant, {{Green("Pan_2"), 2}, {Red("Pan_2"), 1}}, {{Green("Pan_2"), 2}, {Red("Pan_2"), 1}}},
        {DonutResturant, {{"Donut_DONUT_JUICERGlass2", 1}}, {{Green("DONUT_JUICER"), 1}}},
        {DonutResturant, {{"Donut_FryerSpot", 3}}, {{Green("DONUT_FRYER1"), 1}, {Green("DONUT_FRYER2"), kAbsent}}},
        {DonutResturant, {{Red("DONUT_FRYER2"), 1}}, {{"Donut_FryerSpot", 4}}},
        {FishRestaurant, {{"FishRestaurant_OVENOvenSpot", 6}}, {{Green("OVEN"), 2}}},
        {FishRestaurant, {{Green("OVEN"), 1}}, {{"FishRestaurant_OVENOvenSpot", 4}}},
        {FishRestaurant,
         {{"FishRestaurant_JUICE_GLASSJuiceSpot", 2}},
         {{Green("JUICE_GLASS"), 2},
          {"FishRestaurant_SOUP_BOWLSoupSpot", 0},
          {"FishRestaurant_OVENOvenSpot", kAbsent}}},
    };
    for (const Case& c : cases) {
        PrepareSave(StandAt(c.restaurant, 10, c.before));
        ExpectSaved(c.after);
    }
}

// A missing row would be a free purchase, and a row that nothing applies would light the badge for ever.
TEST_F(ShopModel, EveryPageAndItsShippedPriceListMatchRowForRow) {
    for (const RestaurantsConfig::Entry& entry : RestaurantsConfig::Restaurants()) {
        if (!entry.hasKitchen) continue;
        SCOPED_TRACE(entry.sceneName);
        const int levels = Model().GetTotalLevelForRestaurant(static_cast<int>(entry.id));
        const ShopCatalogue& catalogue = StandAt(entry.id, levels, {{Constant::Pan2Unlock, 1}});
        size_t bought = 0;
        for (size_t i = 0; i < ReadOffers(catalogue).size(); ++i) {
            for (Offer offer; (offer = ReadOffers(catalogue)[i]).IsOnSale(); ++bought) {
                EXPECT_GT(offer.price, 0) << offer.RowKey();
                EXPECT_TRUE(CookingItemsHelper::IsUpgradeAvailable(offer.RowKey())) << offer.RowKey();
                StorePurchase(offer);
                EXPECT_FALSE(CookingItemsHelper::IsUpgradeAvailable(offer.RowKey())) << offer.RowKey();
            }
        }
        EXPECT_EQ(bought, CookingItemsHelper::Data().size());
        EXPECT_EQ(team::Table().GetMaxTeamUpgradeLevel(), team::kTopLevel);
        for (int level = 1; level <= team::kTopLevel; ++level) EXPECT_GT(team::Table().Row(level).cost, 0);
    }
}

TEST_F(ShopModel, TheBadgeIsLitExactlyWhileATileWearsTheRibbon) {
    for (const ShopCatalogue& page : ShopCatalogues()) {
        StandAt(page.restaurant, 1, {{Constant::Pan2Unlock, 1}});
        int ribbons = 0;
        for (; CurrentCatalogue() == &page; DataUtils::SetTotalsLevelsPlayed(DataUtils::GetPlayerNextLevel())) {
            while (const std::optional<Offer> offer = RecommendedOffer(page)) {
                EXPECT_TRUE(IsEquipmentRecommended()) << offer->RowKey();
                StorePurchase(*offer);
                ++ribbons;
            }
            EXPECT_FALSE(IsEquipmentRecommended()) << DataUtils::GetTotalsLevelsPlayed();
        }
        EXPECT_GT(ribbons, 0);
    }
}

TEST_F(ShopModel, ABadCostIsLoggedAndFreeButAMissingListGivesNoPrice) {
    const ShopCatalogue& catalogue = StandAt(BurgerResturant, 5);
    Model().RestaurantCSV.CookingItemsData.Data["Pan_1_Upgrade"]["cost"] = "1.500";
    EXPECT_EQ(OfferOf(catalogue, "Pan_1").price, 0);
    EXPECT_TRUE(Logged("Check restaurant CSV for correct cost value for Pan_1_Upgrade."));

    Model().RestaurantCSV.CookingItemsData = {};
    EXPECT_EQ(OfferOf(catalogue, "Pan_1").price, std::nullopt);
    EXPECT_TRUE(Logged("Failed to get price of item Pan_1 operation Upgrade"));
}

TEST_F(ShopModel, OldCharacterLevelsBecomeTheTeamLevelOnceAndTheBadgeWaitsForItsLevel) {
    StandAt(BurgerResturant, 5, {{"FLYNNUpgradesLevel_BurgerResturant", 2}, {"OLLIEUpgradesLevel_BurgerResturant", 2}});
    EXPECT_EQ(team::Level(), 3);
    EXPECT_FALSE(IsTeamUpgradeRecommended());

    StandAt(BurgerResturant, 5, {{"MIAUpgradesLevel_BurgerResturant", 1}});
    EXPECT_EQ(team::Level(), 1);
    GPrefs::SetInt("MIAUpgradesLevel_BurgerResturant", 3);
    EXPECT_EQ(team::Level(), 1);
    const int from = team::Table().Row(2).recommendedLevel;
    DataUtils::SetTotalsLevelsPlayed(from - 2);
    EXPECT_FALSE(IsTeamUpgradeRecommended());
    DataUtils::SetTotalsLevelsPlayed(from - 1);
    EXPECT_TRUE(IsTeamUpgradeRecommended());
}

}  // namespace
}  // namespace vantorel
