#pragma once

#include <vector>

#include "engine/assets/data_lines.h"
#include "lobby/rooms/room_contracts.h"

namespace vantorel {

class RoomController;
struct RoomConfig;

/// Makes a room under `parent` from assets/rooms/<id>.room (docs/rooms.md), ready for its Init. A mistake throws an
/// AssetError that names the file and the line, and leaves nothing behind.
RoomController& BuildRoom(Object& parent, const RoomConfig& config, const RoomServices& services);
RoomController& BuildRoom(Object& parent, const RoomConfig& config, const RoomServices& services,
                          std::vector<DataLine> lines);

}  // namespace vantorel
