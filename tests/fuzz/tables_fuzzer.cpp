// Whatever a table server sends, the readers either accept it or throw FormatError.
#include <cstdint>

#include "core/model/general_csv.h"
#include "core/model/levels_table.h"
#include "core/model/orders_table.h"
#include "core/model/price_tables.h"
#include "core/model/restaurant_csv.h"
#include "core/model/team_upgrades_data.h"
#include "core/tables/room_tasks.h"
#include "fuzz/attempt.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoomTaskGroups tasks;
    Attempt([&] { GeneralCSV::Parse(text).Table<PriceTables>(); });
    // The tables are read from one parsed file, each within its own Attempt. A FormatError from
    // one table therefore ends just that reading, and the next tables still get the same input. If
    // the file itself does not parse, there is nothing to ask for tables.
    Attempt([&] {
        const RestaurantCSV file = RestaurantCSV::Parse(text);
        Attempt([&] { file.Table<LevelsTable>(); });
        Attempt([&] { file.Table<OrdersTable>(); });
        Attempt([&] { file.Table<TeamUpgradesData>(); });
    });
    Attempt([&] { MyCSVReader::ReadTasks(text, tasks); });
    return 0;
}
