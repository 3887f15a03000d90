#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/tables/csv.h"
#include "core/text/named_enum.h"

namespace vantorel {

NAMED_ENUM(ShopOperation, Buy, Upgrade);

/// The current restaurant's price list: a row for each purchase and each upgrade. All but GetItemKey throw FormatError
/// while no list is loaded.
namespace CookingItemsHelper {

const TextMap<CsvRow>& Data();
/// "Pan_2_Buy", "Pan_2_Upgrade" (from level 0), "Pan_2_Upgrade_1" (from level 1).
std::string GetItemKey(std::string_view item, ShopOperation type, int level);

// These two give 0 for a missing row, and log and give 0 for a cell that is no number.
int GetItemCost(std::string_view key);
/// The levels to win in the restaurant before the row is recommended.
int GetRecommendedLevel(std::string_view key);

/// The level at which this equipment comes into the kitchen, if the player has not got there yet.
std::optional<int> AwaitedLevel(std::string_view equipment);
/// The same for the equipment that a row waits for.
std::optional<int> AwaitedLevelOfRow(std::string_view key);
/// Whether the row is the next step of its item and can be bought now. Throws FormatError for a missing row.
bool IsUpgradeAvailable(std::string_view key);

}  // namespace CookingItemsHelper
}  // namespace vantorel
