#pragma once

#include <functional>

#include "engine/base/owner.h"
#include "lobby/rooms/room_contracts.h"

namespace vantorel {

/// A lobby that notes what is asked of it, and whose camera arrives at once.
struct FakeRoomHost : Owner, IRoomHost {
    void MoveCamera(RoomCameraPosition, std::function<void()> onFinish) override {
        if (onFinish && cameraArrives) onFinish();
    }
    void CameraZoomInOut(RoomCameraPosition view) override { camera = view.position; }
    void CanControlCamera(bool value) override { canControl = value; }
    void HideTopMenu(bool hide) override { topMenu = !hide; }
    bool IsTopMenuActive() const override { return topMenu; }
    void HideToDoInfoPanel() override {}
    void BlockInput(bool block) override { blocked = block; }
    void ShowRoomCompletedPopup() override { ++completedPopups; }
    void ShowBuildingFinishedPopup() override { ++buildingFinishedPopups; }

    Vec2 camera{};
    bool topMenu = true;
    bool canControl = true;
    bool blocked = false;
    /// Off, a move never reports its end, as when it is skipped or replaced.
    bool cameraArrives = true;
    int completedPopups = 0;
    int buildingFinishedPopups = 0;
};

}  // namespace vantorel
