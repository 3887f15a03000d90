// Whatever a table server sends, the readers either accept it or throw FormatError.
#include <cstdint>

#include "core/tables/room_tasks.h"
#include "core/wallet/price_tables.h"
#include "level/config/general_csv.h"
#include "level/config/levels_table.h"
#include "level/config/restaurant_csv.h"

using namespace vantorel;

namespace {

void Attempt(auto read) {
    try {
        read();
    } catch (const FormatError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoomTaskGroups tasks;
    Attempt([&] { GeneralCSV::Parse(text).Table<PriceTables>(); });
    Attempt([&] { RestaurantCSV::Parse(text).Table<LevelsTable>(); });
    Attempt([&] { MyCSVReader::ReadTasks(text, tasks); });
    return 0;
}
