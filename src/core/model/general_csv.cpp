/*
 * Turns the text of the general file into a GeneralCSV, or throws and gives nothing. Parse first
 * splits the text into regions, and the later steps look their regions up there. It then checks
 * that the regions of other features exist, fills the three typed fields, and last tries the
 * tables of deals and offers. Row readers run inside Reading with the row's number at hand for
 * errors.
 */
#include "core/model/general_csv.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/catalog/restaurants_config.h"
#include "core/model/price_tables.h"
#include "core/model/purchase_deals_model.h"

namespace vantorel {
namespace {

/// A file without one of these is refused, so that their readers never meet a missing region later.
constexpr std::string_view kRegionsOfFeatures[] = {"ResturantDifficulty&TimeupCostData",
                                                   "InAppData",
                                                   "GemsInAppData",
                                                   "AdsForUsersWithPurchases",
                                                   "TimerPriceIncreasePercentage",
                                                   "Piggybank",
                                                   "NewInappOffer",
                                                   "NewCoinsTreasure",
                                                   "OfferPopup",
                                                   "GiftPacks",
                                                   "WelcomeBackTimer",
                                                   "ChestChallenge",
                                                   "GameEventRewards",
                                                   "Seasons",
                                                   "ChristmasSeasonProgression",
                                                   "DailyQuestJobs",
                                                   "DailyQuestTodo",
                                                   "DailyQuest2XCombo",
                                                   "DailyQuest3XCombo",
                                                   "DailyQuestEarnCoins",
                                                   "DailyQuestWaiterServed",
                                                   "DailyQuestWinStars",
                                                   "DailyQuestUpgradeTeams",
                                                   "DailyQuestCollectLikes",
                                                   "DailyQuestServeDishes",
                                                   "DailyQuestUpgradeTools",
                                                   "PurchaseDealsUserGroups",
                                                   "PurchaseDealsPacks"};

/// Keeps sums of level counts far from overflowing.
constexpr int kMostLevels = 100'000;

// The six cells are id, name, number of levels, csvName, sceneName and titleLocalizationKey, in
// the order of the struct's fields. An id that RestaurantsConfig does not know is refused, so
// later lookups by a row's id find an entry.
RestaurantData ReadRestaurant(const std::string& line) {
    const auto cells = CsvHelper::SeparateDataStringToElements(line, 6);
    RestaurantData row{ParseInt(cells[0]), cells[1], ParseInt(cells[2]), cells[3], cells[4], cells[5]};
    if (!RestaurantsConfig::GetRestaurantById(row.id)) throw FormatError("unknown restaurant id");
    if (row.levelsCount < 1 || row.levelsCount > kMostLevels) throw FormatError("impossible number of levels");
    return row;
}

std::vector<RestaurantData> ReadRestaurants(std::string_view text) {
    const auto lines = CsvHelper::SeparateDataToStrings(text);
    if (lines.size() < 2) throw FormatError("the table has no rows");
    std::vector<RestaurantData> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        Reading(fmt::format("row {}", i), [&] {
            RestaurantData row = ReadRestaurant(lines[i]);
            // The size check after the loop counts rows, which proves something only while no id
            // comes twice.
            if (std::ranges::count(rows, row.id, &RestaurantData::id) > 0) throw FormatError("repeated restaurant id");
            rows.push_back(std::move(row));
        });
    }
    // ReadRestaurant has refused unknown ids, so this lookup is not null.
    if (!RestaurantsConfig::GetRestaurantById(rows[0].id)->hasKitchen) throw FormatError("row 1 cannot be played");
    // Ids are known and distinct here, so fewer rows than entries means that some entry has none:
    // with 16 entries, 15 rows are refused.
    if (rows.size() < RestaurantsConfig::Restaurants().size()) throw FormatError("a restaurant has no row");
    return rows;
}

}  // namespace

// Appends to the bands already held. The number in an error is the size plus one, as the failing
// row is not yet stored.
void RestaurantContinueCosts::SetData(const std::vector<CsvRow>& data) {
    for (const CsvRow& row : data) {
        Reading(fmt::format("row {}", rows.size() + 1), [&] {
            rows.push_back({LevelRange::Parse(Cell(row, "Level")), IntCell(row, "BoostCost"),
                            IntCell(row, "SecondaryGoalCostGems")});
        });
    }
}

// Bands are tried in table order: with 1_10 before 5_20, level 7 gets the costs of 1_10. The
// reference points into rows, and a later SetData can invalidate it.
const RestaurantContinueCosts::Row& RestaurantContinueCosts::GetDataForLevel(int level) const {
    for (const Row& row : rows) {
        if (row.levels.IsLevelInRange(level)) return row;
    }
    throw std::out_of_range(fmt::format("No continue costs for level {}", level));
}

GeneralCSV GeneralCSV::Parse(std::string_view text) {
    GeneralCSV file;
    file.regions = CSVRegionsReader::GetRegions(text);
    // Called for the check alone; the result is dropped.
    for (const std::string_view name : kRegionsOfFeatures) file.Region(name);
    file.ReadRegion("ResturantLevelData",
                    [&](auto& body) { file.RestaurantContinueCosts.SetData(MyCSVReader::Read(body)); });
    file.ReadRegion("GeneralData", [&](auto& body) { file.GeneralData = SimpleCsvDictionary::Read(body); });
    file.ReadRegion("Restaurants", [&](auto& body) { file.Restaurants = ReadRestaurants(body); });
    // A broken chain of deals is refused with the file, and never met by the deal service.
    file.Table<PurchaseDealsModel>();
    PriceTables::CheckOffers(file);
    return file;
}

}  // namespace vantorel
