#pragma once

// What is particular to each room. Each has its entry in room_table.cpp.

#include "lobby/rooms/room_controller.h"

namespace vantorel {

/// The entrance and reception. Its scenes are "wall", which opens the windows, and "itemdesk", Emma's first day.
class Room1Controller : public RoomController {
public:
    using RoomController::RoomController;

private:
    std::optional<Vec2> TryGetTobrinPositionOnRoomLoad() const override;
    void SetupSteps() override;
    /// He works from wherever he stands, which in the prologue is the front steps.
    void SetCharactersPosition() override {}
    Task<> PlayScene(std::string key) override;

    void OpenWindows();
    void AddReceptionist();
};

/// The lounge. Its scene "ruvizavedupannel" is Ruvizavedu's arrival.
class Room2Controller : public RoomController {
public:
    using RoomController::RoomController;

private:
    std::optional<Vec2> TryGetRuvizaveduPositionOnRoomLoad() const override;
    Task<> PlayScene(std::string key) override;
};

}  // namespace vantorel
