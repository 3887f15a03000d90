#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace vantorel {

/// The assets of the rooms after the lounge, fetched from the content store one room ahead of the player: "Room
/// Assets " + key, where the key names the first room whose last task is not done ("3", "4", "5 A1", "5 A2", "5 A3",
/// "6", "7"). The game does not start it on its own; it is there for a build whose rooms come from a server.
class RoomContent {
public:
    static std::string NextKey();
    /// Downloads the next room's assets under the download overlay, unless they are already kept, and stores the
    /// room's marker. A failure is shown with Retry on the overlay and ends with false.
    engine::Task<bool> Fetch();

    /// The room template kept by the last download ("Room 3"), if any.
    const std::string& Kept() const { return kept; }
    static std::string MarkerOf(const std::string& key);

private:
    std::string kept;
};

}  // namespace vantorel
