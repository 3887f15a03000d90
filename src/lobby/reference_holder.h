#pragma once

#include <string>
#include <vector>

#include "core/hub/mono_singleton.h"
#include "core/scenes/scene_contracts.h"
#include "core/tables/room_tasks.h"
#include "lobby/rooms/room_contracts.h"

namespace vantorel {

class CameraHandler;
class RoomController;
class RoomLoader;
class Tobrin;

/// Where the rooms, the stories and the tablet find the lobby's shared objects. It loads the rooms, and puts the
/// lobby away while a level is open. lobby_scene.cpp fills its fields.
class ReferenceHolder : public Component, public ILobbyScene, public IRoomHost, public SceneSingleton<ReferenceHolder> {
public:
    using SceneSingleton<ReferenceHolder>::instance;

    /// The room under renovation; empty until it has loaded, and when no room is left to renovate.
    Ref<RoomController> ActiveRoom() const { return activeRoomController; }
    /// Takes the stars of `currentTask` and has the active room carry it out: the end of the task's conversation.
    void CompleteRoomTask();

    bool IsLoaded() const override { return loaded; }
    float LoadProgress() const override;
    void SaveView() override;
    /// The shop is opened in the same way.
    void OnOpenRestaurant() override;
    void OnReturnToLobby() override;
    void OpenLevelCover(int level, const std::string& restaurantSceneName) override;
    ShopTeamMenu ShopMenuToOpen() const override;

    void MoveCamera(RoomCameraPosition view, std::function<void()> onFinish) override;
    void CameraZoomInOut(RoomCameraPosition view) override;
    void CanControlCamera(bool canControl) override;
    void HideTopMenu(bool hide) override;
    bool IsTopMenuActive() const override;
    void HideToDoInfoPanel() override;
    void BlockInput(bool block) override;
    void ShowRoomCompletedPopup() override;
    void ShowBuildingFinishedPopup() override;

    /// The task that the player last chose on the tablet.
    RoomTask currentTask;

    /// The parent of the building and its people.
    Ref<Object> world;
    /// The parent of story panels, over the top menu and under popups.
    Ref<Object> canvas;
    /// The conversation about `currentTask`, which starts when this is switched on.
    Ref<Object> toDoInfoPanel;
    Ref<Tobrin> tobrin;
    Ref<IRoomCast> cast;
    Ref<CameraHandler> LobbyCameraHandler;
    /// In loading order.
    std::vector<Ref<RoomLoader>> roomLoaders;
    std::vector<Ref<Object>> hideOnRestaurantsOpen;

private:
    void Awake() override {
        SceneSingleton<ReferenceHolder>::PublishInstance();
        SceneSingleton<ILobbyScene>::PublishInstance();
    }
    void Start() override;
    Task<> LoadRooms();
    void OpenOnRoom(RoomController& room);
    Task<> HideOnceCovered();

    Ref<RoomController> activeRoomController;
    Task<> hiding;
    bool loaded = false;
};

}  // namespace vantorel
