#include "core/tables/room_tasks.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/tables/csv.h"
#include "engine/assets/asset_files.h"

namespace vantorel::MyCSVReader {
namespace {

constexpr std::string_view kMessageColumns[] = {"Tobrin_Message1", "Ruvizavedu_Message", "Tobrin_Message2",
                                                "Ruvizavedu_Message2"};

/// A cell that is a number is shown as that number: "007" as "7".
std::string TextOf(const CsvRow& row, std::string_view column) {
    if (!row.contains(column)) return "";
    const std::string& cell = Cell(row, column);
    if (const auto whole = TryParseInt(cell)) return std::to_string(*whole);
    if (const auto decimal = TryParseFloat(cell)) return FloatText(*decimal);
    return cell;
}

int NumberOf(const CsvRow& row, std::string_view column, int fallback) {
    return row.contains(column) ? IntCell(row, column) : fallback;
}

RoomTask ReadTask(const std::vector<std::string>& header, const CsvRow& row, int position) {
    RoomTask task{NumberOf(row, "TaskID", position), NumberOf(row, "StarRequired", 0), TextOf(row, "TaskHeader"),
                  TextOf(row, "TaskDescription")};
    for (const std::string& column : header) {
        if (std::ranges::count(kMessageColumns, column) == 0) continue;
        if (std::string message = TextOf(row, column); !message.empty()) task.messages.push_back(std::move(message));
    }
    return task;
}

}  // namespace

void FillTasks(std::string_view file, RoomTaskGroups& tasks) {
    const std::string asset = fmt::format("tables/{}.csv", file);
    if (AssetExists(asset)) Reading(asset, [&] { ReadTasks(ReadAsset(asset), tasks); });
}

void ReadTasks(std::string_view csvData, RoomTaskGroups& tasks) {
    const auto lines = CsvHelper::SeparateDataToStrings(csvData);
    if (lines.empty()) return;
    const auto header = CsvHelper::SeparateDataStringToElements(lines[0]);
    for (int position = 1; position < std::ssize(lines); ++position) {
        const CsvRow row = ReadRow(header, lines[position]);
        if (row.empty()) continue;
        Reading(fmt::format("row {}", position),
                [&] { tasks[NumberOf(row, "TaskGroup", 0)].push_back(ReadTask(header, row, position)); });
    }
}

}  // namespace vantorel::MyCSVReader
