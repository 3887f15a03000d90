#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "lobby/rooms/room_controller.h"
#include "lobby/rooms/room_entry.h"

namespace vantorel {

/// An entry's `addController` for a controller class.
template <class Controller>
RoomController& AddController(Object& object, const RoomConfig& config, const RoomEntry& entry,
                              const RoomServices& services) {
    return object.Add<Controller>(config, entry, services);
}

/// The entry of a room. An id that the table lacks throws an AssetError: a room never silently gets the plain
/// controller.
const RoomEntry& RoomEntryFor(std::string_view roomId);

}  // namespace vantorel
