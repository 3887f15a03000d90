// How PriceTables is read from the general file.
#include <algorithm>
#include <iterator>

#include "core/catalog/restaurants_config.h"
#include "core/model/boost_offer_parser.h"
#include "core/model/general_csv.h"
#include "core/model/price_tables.h"
#include "engine/base/log.h"

namespace vantorel {
namespace {

// Pairs a key as the general file spells it with the key under which the tables store its value.
struct Renaming {
    const char* inFile;
    const char* inTable;
};

constexpr std::string_view kCoinShareSuffix = "CoinPercentage";
/// The piggy bank's region calls the other restaurants by their scene names.
constexpr Renaming kPiggyBankRestaurants[] = {
    {"Duck", RestaurantsConfig::Of(RestaurantId::DuckAndDonuts).sceneName},
    {"FishBurger", RestaurantsConfig::Of(RestaurantId::FishAndBurger).sceneName},
    {"PieSteak", RestaurantsConfig::Of(RestaurantId::PieAndSteak).sceneName}};
// ReadOfferValues reads these keys without the presence check that Override makes for the optional
// ones.
constexpr Renaming kOfferValues[] = {{"Duration", "duration"},
                                     {"Gems", "gems"},
                                     {"Hearts", "hearts"},
                                     {"FreezeTimerPowerup", "freezeTimer"},
                                     {"ServeAllPowerup", "serveAll"},
                                     {"RefillWaiterTimerPowerup", "refillWaiterTimer"}};
constexpr Renaming kLivesOfProducts[] = {{"Lives_1440Gems", "bank_1440gems"},
                                         {"Lives_2280Gems", "bank_2280gems"},
                                         {"Lives_3480Gems", "bank_3480gems"},
                                         {"560gems", "560gems"},
                                         {"700gems", "700gems"},
                                         {"900gems", "900gems"},
                                         {"Lives_MasterChefPack", "masterchefpack"},
                                         {"Lives_BestChefPack", "bestchefpack"}};

// "OfferPopup" is read by position: a header, the lives packs, the weekend packs, then keys and values.
constexpr size_t kLastLivesPackLine = 10;
constexpr size_t kLastWeekendPackLine = 25;

// The suffix is cut before the lookup: "DuckCoinPercentage" becomes "Duck" and then the scene name
// of DuckAndDonuts. A name that is not in the list is returned as it stands.
std::string PiggyBankKey(std::string key) {
    if (key.ends_with(kCoinShareSuffix)) key.resize(key.size() - kCoinShareSuffix.size());
    for (const Renaming& restaurant : kPiggyBankRestaurants) {
        if (key == restaurant.inFile) return restaurant.inTable;
    }
    return key;
}

void ReadPiggyBank(std::string_view text, PriceTables& tables) {
    const CsvRow values = SimpleCsvDictionary::Read(text).Data;
    for (const auto& [key, value] : values) {
        // Keys of other forms are left out before IntCell would have to read their values as
        // numbers.
        const bool isRead = key.ends_with(kCoinShareSuffix) || key.starts_with("Stap") || key.starts_with("PiggyBank");
        if (isRead) tables.piggyBankData.emplace(PiggyBankKey(key), IntCell(values, key));
    }
}

// Makes a repeated name an error, where a plain emplace would quietly keep the first value.
template <class Value>
void AddOnce(TextMap<Value>& table, const std::string& name, Value value) {
    if (!table.emplace(name, std::move(value)).second) throw FormatError(fmt::format("\"{}\" occurs twice", name));
}

// The numbers go into LivesPackValues by position, so the order of its fields must stay that of
// cells 1 to 3.
void ReadLivesPack(std::string_view line, PriceTables& tables) {
    const auto cells = CsvHelper::SeparateDataStringToElements(line, 4);
    AddOnce(tables.livesPackData, cells[0], {ParseInt(cells[1]), ParseInt(cells[2]), ParseInt(cells[3])});
}

// Cells 4 and 5 each hold a booster's type and count together. The initializer fills WeekendPack
// by position, so its fields cannot be reordered without changing this list.
void ReadWeekendPack(std::string_view line, PriceTables& tables) {
    const auto cells = CsvHelper::SeparateDataStringToElements(line, 7);
    const auto [type1, count1] = BoostOfferParser::Parse(cells[4]);
    const auto [type2, count2] = BoostOfferParser::Parse(cells[5]);
    AddOnce(tables.weekendPacksData, cells[0],
            {ParseInt(cells[1]), ParseInt(cells[2]), ParseInt(cells[3]), type1, count1, type2, count2,
             ParseBool(cells[6])});
}

// Looks each required pack up by its generated name, so packs may stand in any order within their
// lines. The lambda throws for a missing pack or a lives value that no card shows, and otherwise
// returns whether at least one card of the step has to be paid for.
void CheckWeekendPacks(const TextMap<WeekendPack>& packs) {
    const auto check = [&](bool nonPurchaser, int step) {
        bool anyPaid = false;
        for (int card = 1; card <= kWeekendCards; ++card) {
            const std::string name = WeekendPackName(nonPurchaser, step, card);
            const auto pack = packs.find(name);
            if (pack == packs.end()) throw FormatError(fmt::format("the weekend pack \"{}\" is missing", name));
            if (std::ranges::find(kWeekendLivesValues, pack->second.lives_Val) == std::end(kWeekendLivesValues)) {
                throw FormatError(fmt::format("no card shows {} lives, in \"{}\"", pack->second.lives_Val, name));
            }
            anyPaid = anyPaid || !pack->second.isPackFree;
        }
        return anyPaid;
    };
    // The result is ignored here because these steps may consist of free cards alone; only the
    // step for a player who never paid needs one to buy.
    for (int step = 1; step <= kWeekendSteps; ++step) check(false, step);
    if (!check(true, 1)) throw FormatError("the first weekend step of a player who never paid has no card to buy");
}

// An absent key leaves the default from PriceTables in place, so newAdMaxCount stays 5 unless the
// file sets it.
void Override(const CsvRow& values, std::string_view key, int& value) {
    if (values.contains(key)) value = IntCell(values, key);
}

void Override(const CsvRow& values, std::string_view key, float& value) {
    if (values.contains(key)) value = FloatCell(values, key);
}

// The fixed lists come before the optional values, so an exception in either loop leaves every
// value that Override would set at its default.
void ReadOfferValues(const CsvRow& values, PriceTables& tables) {
    for (const Renaming& name : kOfferValues) tables.offerPopupData.emplace(name.inTable, IntCell(values, name.inFile));
    for (const Renaming& name : kLivesOfProducts)
        tables.bank_LivesData.emplace(name.inTable, IntCell(values, name.inFile));
    Override(values, "NewInAppPopRunningTime", tables.NewInappOfferRunningTime);
    Override(values, "NewInAppPopWaitingTime", tables.NewInappOfferWaitingTime);
    Override(values, "NewAdwaitingTime", tables.newAdWaitingTime);
    Override(values, "NewCoinsTreasureRunningTime", tables.newCoinsTreasureRunningTime);
    Override(values, "NewCoinsTreasureWaitingTime", tables.NewCoinsTreasureWaitingTime);
    Override(values, "NewAdReward", tables.newAdReward);
    Override(values, "NewAdMaxCount", tables.newAdMaxCount);
    Override(values, "FreeGemsPopupSkipCount", tables.FreeGemsPopupSkipCount);
}

/// The packs, and the keys and values that follow them.
CsvRow ReadOfferLines(std::string_view text, PriceTables& tables) {
    const auto lines = CsvHelper::SeparateDataToStrings(text);
    CsvRow values;
    // The index goes on counting over blank lines, because a line's position alone decides how it
    // is read. A blank line inside a pack block therefore uses up one of its places.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue;
        if (i <= kLastLivesPackLine) {
            ReadLivesPack(lines[i], tables);
        } else if (i <= kLastWeekendPackLine) {
            ReadWeekendPack(lines[i], tables);
        } else {
            const auto cells = CsvHelper::SeparateDataStringToElements(lines[i], 2);
            AddOnce(values, cells[0], cells[1]);
        }
    }
    return values;
}

// ReadOfferLines stores the packs itself and returns the keys and values for ReadOfferValues. The
// check runs last, so when it throws, the packs and offer values are already in the tables.
void ReadOffers(std::string_view text, PriceTables& tables) {
    ReadOfferValues(ReadOfferLines(text, tables), tables);
    CheckWeekendPacks(tables.weekendPacksData);
}

// Confines a FormatError to one callback: what it stored before the throw stays, and Read goes on
// with the next region. Other exceptions pass through to the caller.
void ReadOrLog(std::string_view what, const std::function<void()>& read) {
    try {
        read();
    } catch (const FormatError& error) {
        LogError("Failed to parse {} data. Exception {}", what, error.what());
    }
}

}  // namespace

std::string WeekendPackName(bool nonPurchaser, int step, int card) {
    return fmt::format("{}_Step{}_Pack{}", nonPurchaser ? "NP" : "P", step, card);
}

// Reads into a temporary PriceTables and without ReadOrLog, so the first FormatError reaches the
// caller instead of the log. The returned keys and values are dropped, as only the line layout and
// the packs matter here.
void PriceTables::CheckOffers(const GeneralCSV& file) {
    PriceTables tables;
    ReadOfferLines(file.Region("OfferPopup"), tables);
    CheckWeekendPacks(tables.weekendPacksData);
}

PriceTables PriceTables::Read(const GeneralCSV& file) {
    PriceTables tables;
    // The three regions share one callback, so a FormatError in the first leaves all three tables
    // empty, and one in the last leaves only inAppData empty.
    ReadOrLog("price", [&] {
        tables.restaurantData = MyCSVReader::Read(file.Region("ResturantLevelData"));
        tables.restaurantTimeupCosts = MyCSVReader::Read(file.Region("ResturantDifficulty&TimeupCostData"));
        tables.inAppData = MyCSVReader::Read(file.Region("InAppData"));
    });
    ReadOrLog("advertising", [&] {
        tables.adsForUsersWithPurchases = SimpleCsvDictionary::Read(file.Region("AdsForUsersWithPurchases")).Data;
    });
    ReadOrLog("piggy bank", [&] { ReadPiggyBank(file.Region("Piggybank"), tables); });
    ReadOrLog("offer popup", [&] { ReadOffers(file.Region("OfferPopup"), tables); });
    return tables;
}

}  // namespace vantorel
