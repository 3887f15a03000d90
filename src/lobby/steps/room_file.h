#pragma once

#include <vector>

#include "engine/assets/data_lines.h"
#include "lobby/rooms/room_contracts.h"

namespace vantorel {

class RoomController;
struct RoomConfig;
struct RoomEntry;

/// Makes a room under `parent` from assets/rooms/<id>.room (docs/rooms.md) and its entry in the room table, ready
/// for its Init. A mistake throws an AssetError that names the file and the line, and leaves nothing behind.
RoomController& BuildRoom(Object& parent, const RoomConfig& config, const RoomServices& services);
RoomController& BuildRoom(Object& parent, const RoomConfig& config, const RoomEntry& entry,
                          const RoomServices& services, std::vector<DataLine> lines);

}  // namespace vantorel
