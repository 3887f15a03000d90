#pragma once

#include <vector>

#include "core/tables/room_tasks.h"

namespace vantorel {

/// The tasks that the player can choose from: those not yet done of the active room's current group. The stored
/// group moves on past any that is finished. There are none without an active room, or when it is finished.
std::vector<RoomTask> OpenTasks();

/// How many of them the player has the stars for, each taken by itself.
int CountAffordableTasks();

}  // namespace vantorel
