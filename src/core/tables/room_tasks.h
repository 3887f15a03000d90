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
/// Appends the tasks of a built-in table, "CSV/" and the room's key. A table that does not exist adds nothing; a
/// malformed one throws FormatError.
void FillTasks(std::string_view file, RoomTaskGroups& tasks);
void ReadTasks(std::string_view csvData, RoomTaskGroups& tasks);
}  // namespace MyCSVReader

}  // namespace vantorel
