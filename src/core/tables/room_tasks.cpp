/*
 * Reads a room's renovation tasks from a built-in table and appends them to the caller's groups.
 * FillTasks finds the asset and passes its text to ReadTasks, which turns each row into a task,
 * checks the numbering across all groups and only then hands the tasks over. Errors pass through
 * Reading on the way out, so the message names the asset and, for a bad row, its position.
 */
#include "core/tables/room_tasks.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/tables/csv.h"
#include "engine/assets/asset_files.h"

namespace vantorel::MyCSVReader {
namespace {

constexpr std::string_view kMessageColumns[] = {"Tobrin_Message1", "Ruvizavedu_Message", "Tobrin_Message2",
                                                "Ruvizavedu_Message2"};

/// A cell that is a number is shown as that number: "007" as "7".
std::string TextOf(const CsvRow& row, std::string_view column) {
    // A missing column counts as an empty text, which Cell would report as an error.
    if (!row.contains(column)) return "";
    const std::string& cell = Cell(row, column);
    // Whole numbers are tried first, then decimals, so "1.50" becomes "1.5"; other text stays as
    // it is.
    if (const auto whole = TryParseInt(cell)) return std::to_string(*whole);
    if (const auto decimal = TryParseFloat(cell)) return FloatText(*decimal);
    return cell;
}

int NumberOf(const CsvRow& row, std::string_view column, int fallback) {
    // The fallback covers only a missing column. A cell that is present but empty or not a number
    // throws.
    return row.contains(column) ? IntCell(row, column) : fallback;
}

RoomTask ReadTask(const std::vector<std::string>& header, const CsvRow& row, int position) {
    RoomTask task{NumberOf(row, "TaskID", position), NumberOf(row, "StarRequired", 0), TextOf(row, "TaskHeader"),
                  TextOf(row, "TaskDescription")};
    // Going through the header keeps the messages in column order; the row itself is a map sorted
    // by column name.
    for (const std::string& column : header) {
        if (std::ranges::count(kMessageColumns, column) == 0) continue;
        if (std::string message = TextOf(row, column); !message.empty()) task.messages.push_back(std::move(message));
    }
    return task;
}

/// Task numbers 1 to `tasksCount`, each once: a table that ends early would leave the room unfinishable.
void CheckNumbers(const RoomTaskGroups& tasks, int tasksCount) {
    std::vector<int> numbers;
    for (const auto& group : tasks) {
        for (const RoomTask& task : group.second) numbers.push_back(task.taskNumber);
    }
    // Once sorted, number n must stand at index n - 1. With three tasks, 1, 3, 3 fails at 2 as
    // missing, and 1, 2, 2 fails at 3 because 2 occurs twice.
    std::ranges::sort(numbers);
    for (int expected = 1; expected <= tasksCount; ++expected) {
        // The size is tested first, so the index is valid here and in the check below.
        if (std::ssize(numbers) < expected || numbers[expected - 1] > expected) {
            throw FormatError(fmt::format("task {} of {} is missing", expected, tasksCount));
        }
        if (numbers[expected - 1] < expected)
            throw FormatError(fmt::format("task {} occurs twice", numbers[expected - 1]));
    }
    if (std::ssize(numbers) > tasksCount) throw FormatError(fmt::format("there are more than {} tasks", tasksCount));
}

}  // namespace

void FillTasks(std::string_view file, RoomTaskGroups& tasks, int tasksCount) {
    const std::string asset = fmt::format("tables/{}.csv", file);
    if (!AssetExists(asset)) {
        if (tasksCount > 0)
            throw FormatError(fmt::format("{} is missing, and the room has {} tasks", asset, tasksCount));
        return;
    }
    Reading(asset, [&] { ReadTasks(ReadAsset(asset), tasks, tasksCount); });
}

void ReadTasks(std::string_view csvData, RoomTaskGroups& tasks, int tasksCount) {
    const auto lines = CsvHelper::SeparateDataToStrings(csvData);
    if (lines.empty()) {
        if (tasksCount > 0) throw FormatError("the table is empty");
        return;
    }
    const auto header = CsvHelper::SeparateDataStringToElements(lines[0]);
    // Tasks are collected apart from the caller's groups, so a bad row or a failed number check
    // leaves `tasks` unchanged.
    RoomTaskGroups read;
    // The position counts from the header as row 0 and includes skipped rows. It also serves as
    // the task's number when there is no TaskID column.
    for (int position = 1; position < std::ssize(lines); ++position) {
        const CsvRow row = ReadRow(header, lines[position]);
        if (row.empty()) continue;
        Reading(fmt::format("row {}", position), [&] {
            // ReadRow drops the columns that a short row lacks, so the cells are counted again
            // here from the raw line.
            if (CsvHelper::SeparateDataStringToElements(lines[position]).size() < header.size()) {
                throw FormatError("the row is cut short");
            }
            read[NumberOf(row, "TaskGroup", 0)].push_back(ReadTask(header, row, position));
        });
    }
    if (tasksCount > 0) CheckNumbers(read, tasksCount);
    for (auto& [group, list] : read) std::ranges::move(list, std::back_inserter(tasks[group]));
}

}  // namespace vantorel::MyCSVReader
