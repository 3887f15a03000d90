/*
 * Reads three regions of the general file into tables of gifts and refuses malformed ones with
 * FormatError. Each table's Read goes through TableOfRegion, which fetches the region and calls
 * Parse; Parse walks the rows with ForEachRow and checks each one against those before it. Item
 * names are checked with GiftItemBase, so the skin packs have to be registered before the gift
 * packs are parsed. CheckGiftTables runs the tables for their errors alone.
 */
#include "core/model/gift_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/model/general_csv.h"
#include "core/tables/csv.h"

namespace vantorel {
namespace {

// The key and one cell for each of the fifteen entries of kRewardColumns; the two must change
// together.
constexpr std::size_t kRewardCells = 16;
// The order is that of the file's columns, not of the enumeration: entry 0, Gems, is cell 1, and
// entry 14, SecondChance, is cell 15.
constexpr std::array kRewardColumns{GameEventRewardType::Gems,
                                    GameEventRewardType::Coins,
                                    GameEventRewardType::Stars,
                                    GameEventRewardType::SkinsPack,
                                    GameEventRewardType::RewardPack,
                                    GameEventRewardType::UnlimitedLives,
                                    GameEventRewardType::UnlimBurnProofer,
                                    GameEventRewardType::UnlimEasyCombo,
                                    GameEventRewardType::PriceDoubler,
                                    GameEventRewardType::EasyCombo,
                                    GameEventRewardType::BurnProofer,
                                    GameEventRewardType::InstantCook,
                                    GameEventRewardType::AdditionalCustomers,
                                    GameEventRewardType::AdditionalTime,
                                    GameEventRewardType::SecondChance};

/// The rows under the header, each with its number in the region for errors.
template <class Read>
void ForEachRow(std::string_view region, std::size_t minimumCells, Read read) {
    const std::vector<std::string> lines = CsvHelper::SeparateDataToStrings(region);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Reading(fmt::format("row {}", i),
                [&] { read(CsvHelper::SeparateDataStringToElements(lines[i], minimumCells)); });
    }
}

/// The table of the file's region of that name, which errors name.
template <class Table>
Table TableOfRegion(const GeneralCSV& file, std::string_view region) {
    // Filled by assignment inside the lambda, so that errors of both Region and Parse are raised
    // within Reading.
    Table table;
    Reading(region, [&] { table = Table::Parse(file.Region(region)); });
    return table;
}

// Spaces around the number are allowed; an empty cell is refused, as it holds no number.
int WholeNumber(std::string_view cell) {
    const auto value = TryParseInt(Trim(cell));
    if (!value) throw FormatError(fmt::format("\"{}\" is not a whole number", cell));
    return *value;
}

}  // namespace

GiftPacksTable GiftPacksTable::Read(const GeneralCSV& file) {
    return TableOfRegion<GiftPacksTable>(file, "GiftPacks");
}

GiftPacksTable GiftPacksTable::Parse(std::string_view region) {
    GiftPacksTable table;
    ForEachRow(region, 3, [&](const std::vector<std::string>& cells) {
        const auto pack = TryParseEnum<GiftPack>(cells[0]);
        // "none" is a value of the enumeration and parses, but it is not a pack.
        if (!pack || *pack == GiftPack::none) throw FormatError(fmt::format("unknown pack \"{}\"", cells[0]));
        const std::string item(Trim(cells[1]));
        if (GiftItemBase(item).empty()) throw FormatError(fmt::format("unknown gift item \"{}\"", item));
        const int count = WholeNumber(cells[2]);
        // The first row of a pack makes its entry here, so a pack's rows need not stand together.
        GiftItems& items = table.packs[*pack];
        if (std::ranges::find(items, item, &GiftItems::value_type::first) != items.end()) {
            throw FormatError(fmt::format("{} has {} twice", cells[0], item));
        }
        items.emplace_back(item, count);
    });
    return table;
}

// Uses find, as operator[] would add an entry and does not work on a const map. The caller gets a
// copy.
GiftItems GiftPacksTable::Pack(GiftPack pack) const {
    const auto found = packs.find(pack);
    return found != packs.end() ? found->second : GiftItems();
}

WelcomeBackTable WelcomeBackTable::Read(const GeneralCSV& file) {
    return TableOfRegion<WelcomeBackTable>(file, "WelcomeBackTimer");
}

WelcomeBackTable WelcomeBackTable::Parse(std::string_view region) {
    WelcomeBackTable table;
    ForEachRow(region, 2, [&](const std::vector<std::string>& cells) {
        const std::string pack(Trim(cells[0]));
        const int hours = WholeNumber(cells[1]);
        if (std::ranges::find(table.rows, pack, &decltype(table.rows)::value_type::first) != table.rows.end()) {
            throw FormatError(fmt::format("pack \"{}\" is there twice", pack));
        }
        // Equal hours are refused too: 24 then 72 passes, 24 then 24 does not. The first row may
        // be 0.
        if (hours < 0 || (!table.rows.empty() && hours <= table.rows.back().second)) {
            throw FormatError("the hours must rise from row to row");
        }
        table.rows.emplace_back(pack, hours);
    });
    if (table.rows.size() < 2) throw FormatError("it needs a lower and an upper threshold");
    return table;
}

GameEventRewardsTable GameEventRewardsTable::Read(const GeneralCSV& file) {
    return TableOfRegion<GameEventRewardsTable>(file, "GameEventRewards");
}

GameEventRewardsTable GameEventRewardsTable::Parse(std::string_view region) {
    GameEventRewardsTable table;
    ForEachRow(region, kRewardCells, [&](const std::vector<std::string>& cells) {
        std::vector<GameEventReward> rewards;
        // A row with 100 under Gems, nothing under Coins and 5 under Stars gives two rewards, Gems
        // 100 and Stars 5.
        for (std::size_t column = 0; column < kRewardColumns.size(); ++column) {
            const std::string_view cell = Trim(cells[column + 1]);
            const GameEventRewardType type = kRewardColumns[column];
            if (cell.empty()) continue;
            // These two hold a key, so the cell is kept as text and the amount stays 0.
            if (type == GameEventRewardType::SkinsPack || type == GameEventRewardType::RewardPack) {
                rewards.push_back({type, 0, std::string(cell)});
            } else if (const int amount = WholeNumber(cell); amount > 0) {
                rewards.push_back({type, amount, {}});
            }
        }
        // A row whose cells add nothing still gets its entry, with an empty list.
        if (!table.rows.emplace(cells[0], std::move(rewards)).second) {
            throw FormatError(fmt::format("key \"{}\" is there twice", cells[0]));
        }
    });
    return table;
}

void CheckGiftTables(const GeneralCSV& file) {
    file.Table<GiftPacksTable>();
    file.Table<WelcomeBackTable>();
    file.Table<GameEventRewardsTable>();
}

}  // namespace vantorel
