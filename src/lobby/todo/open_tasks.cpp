#include "lobby/todo/open_tasks.h"

#include <algorithm>

#include "core/save/gprefs.h"
#include "core/wallet/wallet.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/room_controller.h"

namespace vantorel {
namespace {

/// Stored as the group of a room that has no task left.
constexpr int kAllGroupsDone = 10000;

}  // namespace

std::vector<RoomTask> OpenTasks() {
    const Ref<RoomController> room = ReferenceHolder::instance()->ActiveRoom();
    if (!room) return {};
    const std::string groupKey = room->PrefsRoomPrefix() + "G";
    const RoomTaskGroups& groups = room->Tasks();
    // The tasks themselves say which group is open: a stored one that ran ahead of them would end the renovation.
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        std::vector<RoomTask> tasks = group->second;
        std::erase_if(tasks, [&](const RoomTask& task) { return room->IsTaskCompleted(task.taskNumber); });
        if (tasks.empty()) continue;
        GPrefs::SetInt(groupKey, group->first);
        return tasks;
    }
    GPrefs::SetInt(groupKey, kAllGroupsDone);
    return {};
}

int CountAffordableTasks() {
    const auto isAffordable = [](const RoomTask& task) { return task.starRequire <= Global<Wallet>().TotalStar(); };
    return static_cast<int>(std::ranges::count_if(OpenTasks(), isAffordable));
}

}  // namespace vantorel
