#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/tables/room_tasks.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace vantorel {

class RoomController;
class TabletMenu;

/// The tablet's tasks: the room's progress, the free star, and the slots "Task1" to "Task4", each with a button "Do".
/// A task's stars are only shown as paid here; they leave the wallet when its conversation is confirmed.
class ToDoPanelController : public Component {
public:
    explicit ToDoPanelController(TabletMenu& tabletMenu);

    /// Starts the task of a slot, counted from 1, or says that its stars are lacking.
    void GoToDoTaskPanel(int slotNumber);

private:
    struct Slot {
        RoomTask task;
        Ref<Object> payButton;
    };

    void Awake() override;
    void AddHeader(const RoomController& room);
    void AddSlot(Object& list, const RoomController& room, const RoomTask& task, float height);
    Routine DoTask(Slot slot);
    void OnDisable() override;

    Ref<TabletMenu> tabletMenu;
    std::vector<Slot> slots;
    bool paying = false;
};

}  // namespace vantorel
