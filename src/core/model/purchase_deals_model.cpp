/*
 * Reads the purchase deal packs and the player groups that offer them, and answers which pack a
 * player is shown next. Read fills the packs, the groups and the initial pack id, and only then
 * calls Link, which checks the references between them and follows each pack's NextPackId to build
 * every group's Chain. GetGroupByPackId and GetNextPack search those chains, so they need Link to
 * have run. Packs and groups refer to each other by id, and lookups return null when nothing
 * matches.
 */
#include "core/model/purchase_deals_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/model/general_csv.h"

namespace vantorel {
namespace {

/// In the order in which a pack's boosters are shown and given.
constexpr std::pair<std::string_view, BoostType> kBoosterColumns[] = {
    {"boost_dont_burn", BoostType::BurnProofer},     {"boost_extra_waiters", BoostType::AdditionalCustomers},
    {"boost_extra_time", BoostType::AdditionalTime}, {"boost_one_more_time", BoostType::SecondChance},
    {"boost_easy_combo", BoostType::EasyCombo},      {"boost_extra_coins", BoostType::PriceDoubler},
    {"boost_instant_cook", BoostType::InstantCook},  {"boost_serve_all", BoostType::ServeAll},
    {"boost_refill", BoostType::RefillTime}};

/// The rows under the header in their order, each with its id under "".
std::vector<CsvRow> ReadRows(std::string_view data) {
    const auto lines = CsvHelper::SeparateDataToStrings(data);
    if (lines.empty()) throw FormatError("the table has no header");
    const auto header = CsvHelper::SeparateDataStringToElements(lines[0]);
    std::vector<CsvRow> rows;
    std::set<std::string, std::less<>> ids;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto cells = CsvHelper::SeparateDataStringToElements(lines[i]);
        // A line without an id is skipped even when its other cells are filled.
        if (cells.empty() || Trim(cells[0]).empty()) continue;
        CsvRow row{{"", std::string(Trim(cells[0]))}};
        // A row shorter than the header lacks its last columns, and cells beyond the header are
        // ignored.
        for (size_t column = 1; column < header.size() && column < cells.size(); ++column) {
            // A column without a name is left out, since its key would be the one that holds the
            // row's id.
            if (!header[column].empty()) row[header[column]] = cells[column];
        }
        // Ids are compared after trimming, so two that differ only in outer spaces count as
        // repeated.
        if (!ids.insert(row[""]).second) throw FormatError(fmt::format("repeated id {}", row[""]));
        rows.push_back(std::move(row));
    }
    return rows;
}

// ReadRows finishes first, so a repeated id anywhere in the table is reported before any row is
// converted.
template <class T>
std::vector<T> ReadEach(std::string_view data, T (*read)(const CsvRow&)) {
    std::vector<T> result;
    for (const CsvRow& row : ReadRows(data)) Reading(row.at(""), [&] { result.push_back(read(row)); });
    return result;
}

// Designated initializers have to follow the declaration order of the fields. Chain is not in the
// table; Link fills it.
PurchaseDealsGroup ReadGroup(const CsvRow& row) {
    return {.GroupId = row.at(""),
            .PurchasesRange = FloatRange::Parse(Cell(row, "purchases_range")),
            .SwitchDealTimeInterval = FloatCell(row, "switch_deal_timeout"),
            .SwitchDealLevels = IntCell(row, "switch_deal_levels"),
            .SwitchDealIgnoreLevelsInterval = FloatCell(row, "switch_deal_levels_delay"),
            .SwitchDealTimeIntervalOnPurchase = FloatCell(row, "switch_deal_timeout_on_purchase"),
            .SwitchDealLevelsOnPurchase = IntCell(row, "switch_deal_levels_on_purchase"),
            .SwitchDealIgnoreLevelsIntervalOnPurchase = FloatCell(row, "switch_deal_levels_delay_on_purchase"),
            .StartPackId = std::string(Trim(Cell(row, "start_pack")))};
}

PurchaseDealPack ReadPack(const CsvRow& row) {
    PurchaseDealPack pack{.PackId = row.at(""),
                          .LifeTime = FloatCell(row, "lifetime"),
                          .Discount = IntCell(row, "discount_label"),
                          .Gems = IntCell(row, "gems"),
                          .FreeLivesMinutes = IntCell(row, "freelives_minutes"),
                          .NextPackId = std::string(Trim(Cell(row, "next_pack"))),
                          .StoreId = std::string(Trim(Cell(row, "storeId"))),
                          .StoreIdIOS = std::string(Trim(Cell(row, "storeIdIOS")))};
    // Adds an entry for each column whatever its count, so Boosters has the order of
    // kBoosterColumns.
    for (const auto& [column, type] : kBoosterColumns) pack.Boosters.emplace_back(type, IntCell(row, column));
    // StoreId is the id that Link compares and GetPackByStoreId searches by, so a pack cannot do
    // without it.
    if (pack.StoreId.empty()) throw FormatError("the pack has no store id");
    return pack;
}

}  // namespace

int PurchaseDealPack::BoosterCount(BoostType type) const {
    // The projection compares only the type in each pair; a type that is not listed counts as 0.
    const auto found = std::ranges::find(Boosters, type, &std::pair<BoostType, int>::first);
    return found == Boosters.end() ? 0 : found->second;
}

bool PurchaseDealsGroup::Holds(std::string_view packId) const {
    return std::ranges::find(Chain, packId) != Chain.end();
}

std::vector<PurchaseDealsGroup> PurchaseDealsGroupsReader::Parse(std::string_view data) {
    return ReadEach(data, &ReadGroup);
}

std::vector<PurchaseDealPack> PurchaseDealsPacksReader::Parse(std::string_view data) {
    return ReadEach(data, &ReadPack);
}

PurchaseDealsModel PurchaseDealsModel::Read(const GeneralCSV& file) {
    PurchaseDealsModel model;
    Reading("PurchaseDealsPacks",
            [&] { model.SetPack(PurchaseDealsPacksReader::Parse(file.Region("PurchaseDealsPacks"))); });
    Reading("PurchaseDealsUserGroups",
            [&] { model.SetGroups(PurchaseDealsGroupsReader::Parse(file.Region("PurchaseDealsUserGroups"))); });
    // The key is optional here: without it the member keeps its default, and Link decides whether
    // a pack has that id.
    if (const auto initial = file.GeneralData.Data.find("InitialPurchaseDealPackForOldUsers");
        initial != file.GeneralData.Data.end()) {
        model.initialPackForOldUsers = std::string(Trim(initial->second));
    }
    Reading("PurchaseDealsUserGroups", [&] { model.Link(); });
    return model;
}

// The order of the checks matters. Once every NextPackId is known to exist, a walk from a valid
// start pack can end only by coming back to a pack that its group already holds, so chains always
// close into a loop. The last loop needs the finished chains to find packs that no group reaches.
void PurchaseDealsModel::Link() {
    if (!GetPackById(PurchaseDeals::kWelcomePack)) throw FormatError("there is no welcomepack");
    if (!GetPackById(initialPackForOldUsers)) {
        throw FormatError(fmt::format("the initial pack for old users {} is missing", initialPackForOldUsers));
    }
    // These sets hold views into the packs' own strings, so the packs must not change while Link
    // runs.
    std::set<std::string_view> storeIds;
    for (const PurchaseDealPack& pack : packs) {
        if (!storeIds.insert(pack.StoreId).second) throw FormatError(fmt::format("repeated store id {}", pack.StoreId));
        // This applies to the welcome pack too, although GetNextPack does not follow its
        // NextPackId.
        if (!GetPackById(pack.NextPackId)) {
            throw FormatError(fmt::format("{} is followed by the missing pack {}", pack.PackId, pack.NextPackId));
        }
    }
    std::set<std::string_view> chained;
    for (PurchaseDealsGroup& group : groups) {
        // Chain also serves as the walk's record of visited packs, so it has to start empty.
        group.Chain.clear();
        // For packs a, b, c where c leads back to b, the chain is a, b, c and the walk stops when
        // b comes up again. An unknown start pack leaves the chain empty, which is reported after
        // the loop.
        for (const PurchaseDealPack* pack = GetPackById(group.StartPackId); pack && !group.Holds(pack->PackId);
             pack = GetPackById(pack->NextPackId)) {
            // GetNextPack treats the welcome pack as standing outside every group, which a chain
            // containing it would contradict.
            if (pack->PackId == PurchaseDeals::kWelcomePack) throw FormatError("welcomepack is in a chain");
            group.Chain.push_back(pack->PackId);
            chained.insert(pack->PackId);
        }
        if (group.Chain.empty()) throw FormatError(fmt::format("group {} has no start pack", group.GroupId));
    }
    for (const PurchaseDealPack& pack : packs) {
        if (pack.PackId != PurchaseDeals::kWelcomePack && !chained.contains(pack.PackId)) {
            throw FormatError(fmt::format("pack {} is in no group", pack.PackId));
        }
    }
}

// The pointer refers to an element of packs, so it must not be kept across a change to that
// vector.
const PurchaseDealPack* PurchaseDealsModel::GetPackByStoreId(std::string_view storeId) const {
    const auto found = std::ranges::find(packs, storeId, &PurchaseDealPack::StoreId);
    return found == packs.end() ? nullptr : &*found;
}

const PurchaseDealPack* PurchaseDealsModel::GetPackById(std::string_view packId) const {
    const auto found = std::ranges::find(packs, packId, &PurchaseDealPack::PackId);
    return found == packs.end() ? nullptr : &*found;
}

// If the ranges of two groups overlap, the earlier group is taken.
const PurchaseDealsGroup* PurchaseDealsModel::TryGetGroupForMaxPurchase(float price) const {
    const auto found =
        std::ranges::find_if(groups, [price](const auto& group) { return group.PurchasesRange.Contains(price); });
    return found == groups.end() ? nullptr : &*found;
}

const PurchaseDealsGroup* PurchaseDealsModel::GetGroupByPackId(std::string_view packId) const {
    const auto found = std::ranges::find_if(groups, [packId](const auto& group) { return group.Holds(packId); });
    return found == groups.end() ? nullptr : &*found;
}

// A player whose pack belongs to the group for this price moves on to that pack's successor. After
// the welcome pack, or when the price now selects another group, the player begins at the group's
// start pack. With a chain a, b, c that closes on a, pack c is followed by a. Once Link has
// succeeded, null means that no group covers the price.
const PurchaseDealPack* PurchaseDealsModel::GetNextPack(std::string_view currentPack, float maxPurchasedPrice) const {
    const PurchaseDealsGroup* group = TryGetGroupForMaxPurchase(maxPurchasedPrice);
    if (!group) return nullptr;
    if (currentPack != PurchaseDeals::kWelcomePack && GetGroupByPackId(currentPack) == group) {
        const PurchaseDealPack* current = GetPackById(currentPack);
        return current ? GetPackById(current->NextPackId) : nullptr;
    }
    return GetPackById(group->StartPackId);
}

// Link refuses repeated store ids, so a model from Read gives each id once, in the order of its
// packs.
std::vector<std::string> PurchaseDealsModel::GetPacksSKUs() const {
    std::vector<std::string> ids;
    for (const PurchaseDealPack& pack : packs) ids.push_back(pack.StoreId);
    return ids;
}

}  // namespace vantorel
