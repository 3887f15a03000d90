#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/data_lines.h"

namespace vantorel {

/// An object of another area that stands in for it on a low-end device.
struct Surrounding {
    std::string area;
    std::string object;
};

struct RoomConfig {
    /// Also the prefix of the room's save keys and the name of its files.
    std::string roomId;
    /// The room's place in the order of renovation, from 1.
    int roomNumber = 0;
    /// The number of the last task; 0 for a room that cannot be renovated yet.
    int tasksCount = 0;
    std::vector<Surrounding> assetsForLowend;

    bool IsFinished() const;
};

/// The catalogue, assets/rooms/catalogue.txt. Reached through `Global<RoomsConfig>()`.
class RoomsConfig {
public:
    RoomsConfig();
    explicit RoomsConfig(std::vector<DataLine> lines);

    /// In the order of renovation.
    const std::vector<RoomConfig>& Rooms() const { return rooms; }
    /// These two give null if there is no such room. The previous room is the nearest earlier one with tasks.
    const RoomConfig* GetRoom(std::string_view roomId) const;
    const RoomConfig* GetPreviousRoom(std::string_view roomId) const;

private:
    std::vector<RoomConfig> rooms;
};

}  // namespace vantorel
