#include "level/config/csv_processors.h"

#include "engine/runtime/global.h"
#include "level/config/app_model.h"
#include "level/config/levels_table.h"

namespace vantorel {
namespace {

/// Reads the tables that a level cannot do without, so that a bad file is refused as it arrives and not during play.
void CheckTables(const RestaurantCSV& file) {
    Reading("levels", [&] { file.Table<LevelsTable>(); });
}

}  // namespace

void ProcessGeneralCsv(std::string_view text) {
    Global<AppModel>().GeneralCsv = GeneralCSV::Parse(text);
}

void ProcessRestaurantCsv(std::string_view text) {
    RestaurantCSV file = RestaurantCSV::Parse(text);
    if (!text.empty()) CheckTables(file);
    Global<AppModel>().RestaurantCSV = std::move(file);
}

}  // namespace vantorel
