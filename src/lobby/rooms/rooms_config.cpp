/*
 * Reads the room catalogue into an ordered list and answers which room comes before another and
 * whether one is finished. The order of the lines gives the room numbers.
 */
#include "lobby/rooms/rooms_config.h"

#include <algorithm>

#include "core/prelude.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/data_lines.h"
#include "lobby/rooms/room_progress.h"

namespace vantorel {

bool RoomConfig::IsFinished() const {
    // Only the last task is looked up: with five tasks, a completed task 5 finishes the room
    // whatever the others say.
    return tasksCount > 0 && RoomProgressDataHelper::IsTaskCompleted(roomId, tasksCount);
}

RoomsConfig::RoomsConfig() : RoomsConfig(ReadDataLines("rooms/catalogue.txt")) {}

RoomsConfig::RoomsConfig(std::vector<DataLine> lines) {
    for (DataLine& line : lines) {
        if (line.Accept("room")) {
            // Braces evaluate from left to right, so the id is read before the task count. The
            // first room gets number 1.
            rooms.push_back({line.Word(), static_cast<int>(rooms.size()) + 1, line.Integer(), {}});
        } else if (!rooms.empty() && line.Accept("lowend")) {
            const std::string area = line.Word();
            while (!line.AtEnd()) rooms.back().assetsForLowend.push_back({area, line.Word()});
        }
        line.ExpectEnd();
    }
    if (rooms.empty()) throw AssetError("rooms/catalogue.txt: there is no room");
}

const RoomConfig* RoomsConfig::GetRoom(std::string_view roomId) const {
    const auto found = std::ranges::find(rooms, roomId, &RoomConfig::roomId);
    return found == rooms.end() ? nullptr : &*found;
}

const RoomConfig* RoomsConfig::GetPreviousRoom(std::string_view roomId) const {
    const RoomConfig* room = GetRoom(roomId);
    if (!room) return nullptr;
    // A room that cannot be renovated yet is passed over: the order goes on behind it.
    while (room != rooms.data()) {
        // With task counts 5, 0 and 4, the third room's previous room is the first. The first room
        // has none.
        if ((--room)->tasksCount > 0) return room;
    }
    return nullptr;
}

}  // namespace vantorel
