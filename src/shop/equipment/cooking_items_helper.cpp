/*
 * Answers questions about the current restaurant's price list by joining its rows with the save
 * and the equipment table. Lookups go through FindRow to Data, which throws while the list is
 * empty, so a list that is not loaded is never mistaken for a missing row. Nothing is cached here:
 * each call reads the tables and the save afresh.
 */
#include "shop/equipment/cooking_items_helper.h"

#include <fmt/format.h>

#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"

namespace vantorel::CookingItemsHelper {
namespace {

const CsvRow* FindRow(std::string_view key) {
    const auto row = Data().find(key);
    return row == Data().end() ? nullptr : &row->second;
}

int NumberOrZero(std::string_view key, std::string_view column, std::string_view meaning) {
    // Stays outside the try block, so that the error of a list that is not loaded reaches the
    // caller, while a bad cell below only costs a log line and a 0.
    const CsvRow* row = FindRow(key);
    try {
        return row ? IntCell(*row, column) : 0;
    } catch (const FormatError& error) {
        LogError("{} Check restaurant CSV for correct {} for {}.", error.what(), meaning, key);
        return 0;
    }
}

/// `step` is a save key and the value that it holds once the step is taken: "Burger_Pan_2;1".
bool IsApplied(const std::string& step) {
    const std::vector<std::string> parts = Split(step, ";");
    if (parts.size() < 2) throw FormatError(fmt::format("\"{}\" is not a key and a value", step));
    // At least, not equal: "Burger_Pan_2;1" still counts as taken when the save already holds 2.
    return GPrefs::GetInt(parts[0]) >= ParseInt(parts[1]);
}

}  // namespace

const TextMap<CsvRow>& Data() {
    const TextMap<CsvRow>& rows = Global<AppModel>().RestaurantCSV.CookingItemsData.Data;
    if (rows.empty()) throw FormatError("No price list is loaded");
    return rows;
}

std::string GetItemKey(std::string_view item, ShopOperation type, int level) {
    const std::string key = fmt::format("{}_{}", item, EnumName(type));
    return level > 0 ? fmt::format("{}_{}", key, level) : key;
}

int GetItemCost(std::string_view key) {
    return NumberOrZero(key, "cost", "cost value");
}

int GetRecommendedLevel(std::string_view key) {
    return NumberOrZero(key, "recommended from level", "recommended level");
}

std::optional<int> AwaitedLevel(std::string_view equipment) {
    const TextMap<int>& levels = Global<AppModel>().RestaurantCSV.EquipmentData.EquipmentUnlockLevels;
    const auto found = levels.find(equipment);
    // With an unlock level of 5, a player whose next level is 4 gets 5, and one whose next level
    // is 5 gets nothing. A name that the table lacks holds nothing back.
    if (found == levels.end() || found->second <= Progress::CurrentRestaurantNextLevel()) return {};
    return found->second;
}

std::optional<int> AwaitedLevelOfRow(std::string_view key) {
    const CsvRow* row = FindRow(key);
    return row ? AwaitedLevel(Cell(*row, "unlockWithEquipment")) : std::nullopt;
}

bool IsUpgradeAvailable(std::string_view key) {
    const CsvRow* row = FindRow(key);
    if (!row) throw FormatError(fmt::format("The price list has no row {}", key));
    if (AwaitedLevelOfRow(key)) return false;
    // An empty cell means that no earlier step is needed. The row's own step must still be open,
    // so a row that was paid for is not available again.
    const std::string& previous = Cell(*row, "neededPreviousUpgrade");
    return (previous.empty() || IsApplied(previous)) && !IsApplied(Cell(*row, "appliedPrefsKey"));
}

}  // namespace vantorel::CookingItemsHelper
