#include "core/model/csv_processors.h"

#include <fmt/core.h>

#include "core/model/app_model.h"
#include "core/model/levels_table.h"
#include "core/model/orders_table.h"
#include "core/model/team_upgrades_data.h"
#include "engine/runtime/global.h"

namespace vantorel {
namespace {

/// Reads the tables that a level cannot do without, so that a bad file is refused as it arrives and not during play.
void CheckTables(const RestaurantCSV& file, int neededLevels) {
    Reading("levels", [&] { file.Table<LevelsTable>(); });
    Reading("Orders", [&] { file.Table<OrdersTable>(); });
    for (int level = 1; level <= neededLevels; ++level) {
        file.Table<LevelsTable>().Level(level);
        if (!file.Table<OrdersTable>().HasOrders(level))
            throw FormatError(fmt::format("level {} has no orders", level));
    }
    Reading("TeamUpgrade", [&] { file.Table<TeamUpgradesData>(); });
}

}  // namespace

void GeneralCsvConfigProcessor::Process(std::string_view text) {
    Global<AppModel>().GeneralCsv = GeneralCSV::Parse(text);
}

void RestaurantCSVProcessor::Process(std::string_view text, int neededLevels) {
    RestaurantCSV file = RestaurantCSV::Parse(text);
    if (!text.empty()) CheckTables(file, neededLevels);
    Global<AppModel>().RestaurantCSV = std::move(file);
}

}  // namespace vantorel
