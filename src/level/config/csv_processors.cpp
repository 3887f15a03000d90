#include "level/config/csv_processors.h"

#include "engine/runtime/global.h"
#include "level/config/app_model.h"
#include "level/config/levels_table.h"
#include "level/config/team_upgrades_data.h"
#include "level/orders/orders_table.h"

namespace vantorel {
namespace {

/// Reads the tables that a level cannot do without, so that a bad file is refused as it arrives and not during play.
void CheckTables(const RestaurantCSV& file) {
    Reading("levels", [&] { file.Table<LevelsTable>(); });
    Reading("Orders", [&] { file.Table<OrdersTable>(); });
    Reading("TeamUpgrade", [&] { file.Table<TeamUpgradesData>(); });
}

}  // namespace

void GeneralCsvConfigProcessor::Process(std::string_view text) {
    Global<AppModel>().GeneralCsv = GeneralCSV::Parse(text);
}

void RestaurantCSVProcessor::Process(std::string_view text) {
    RestaurantCSV file = RestaurantCSV::Parse(text);
    if (!text.empty()) CheckTables(file);
    Global<AppModel>().RestaurantCSV = std::move(file);
}

}  // namespace vantorel
