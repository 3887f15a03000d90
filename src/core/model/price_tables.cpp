/*
 * Looks up prices and timers in the general file's tables. A level price takes its row from the
 * band of the player's next level, a time-up price from the caller, and both share NumberAt, which
 * turns a missing row or column into 0.
 */
#include "core/model/price_tables.h"

#include <algorithm>

#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "engine/runtime/global.h"

namespace vantorel {
namespace {

/// The last level of each band of "ResturantLevelData" but the open one.
constexpr int kBandEnds[] = {50, 110, 160, 280};

int NumberAt(const std::vector<CsvRow>& rows, size_t row, std::string_view column) {
    if (row >= rows.size()) return 0;
    const auto cell = rows[row].find(column);
    return cell == rows[row].end() ? 0 : ToInt(cell->second);
}

}  // namespace

const PriceTables& PriceTables::Current() {
    return Global<AppModel>().GeneralCsv.Table<PriceTables>();
}

int PriceTables::GetLevelDataCost(std::string_view column) const {
    // lower_bound finds the first band end that is not below the next level: 50 gives row 0, 51
    // gives row 1, and 281 gives row 4, the open band.
    const auto band = std::ranges::lower_bound(kBandEnds, Progress::NextLevel()) - kBandEnds;
    return NumberAt(restaurantData, band, column);
}

int PriceTables::GetTimeupCost(std::string_view restaurantName, size_t row) const {
    return NumberAt(restaurantTimeupCosts, row, restaurantName);
}

float PriceTables::GetTimerForUsersWithPurchases(std::string_view location) const {
    return TryParseFloat(Cell(adsForUsersWithPurchases, location)).value_or(0);
}

}  // namespace vantorel
