#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace vantorel {

/// One renovation task of a room, as its table describes it.
struct RoomTask {
    int taskNumber = 0;
    int starRequire = 0;
    std::string taskHeading;
    std::string taskDescription;
    /// In column order, without the empty ones.
    std::vector<std::string> messages;
};

/// Task group to its tasks, in table order.
using RoomTaskGroups = std::map<int, std::vector<RoomTask>>;

namespace MyCSVReader {
/// Appends the tasks of a built-in table, "CSV/" and the room's key, which must hold tasks 1 to `tasksCount`. Throws
/// FormatError for a table that is missing, cut short or malformed; a room without tasks needs no table.
void FillTasks(std::string_view file, RoomTaskGroups& tasks, int tasksCount);
/// Every row must have a cell for each column of the header. With a `tasksCount`, the table must number its tasks
/// from 1 to that, each once.
void ReadTasks(std::string_view csvData, RoomTaskGroups& tasks, int tasksCount = 0);
}  // namespace MyCSVReader

}  // namespace vantorel
