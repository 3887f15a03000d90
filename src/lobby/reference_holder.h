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
/// lobby away while a level is open.
class ReferenceHolder : public Component, public ILobbyScene, public IRoomHost, public SceneSingleton<ReferenceHolder> {
public:
    using SceneSingleton<ReferenceHolder>::instance;

    /// What lobby_scene.cpp builds for the holder, handed over once before the scene starts.
    struct Parts {
        Ref<CameraHandler> cameraHandler;
        /// The parent of the building and its people.
        Ref<Object> world;
        Ref<Tobrin> tobrin;
        Ref<IRoomCast> cast;
        /// The conversation about the chosen task, which starts when this is switched on.
        Ref<Object> toDoInfoPanel;
        /// In loading order.
        std::vector<Ref<RoomLoader>> roomLoaders;
        /// Switched off while a restaurant is open.
        std::vector<Ref<Object>> hideOnRestaurantsOpen;
    };
    void SetParts(Parts parts) { this->parts = std::move(parts); }

    /// The room under renovation; empty until it has loaded, and when no room is left to renovate.
    Ref<RoomController> ActiveRoom() const { return activeRoomController; }
    /// The task that the player last chose on the tablet.
    const RoomTask& CurrentTask() const { return currentTask; }
    /// Opens the conversation about `task`, which the player has paid for; its end calls CompleteRoomTask.
    void StartTaskConversation(RoomTask task);
    /// Takes the stars of the current task and has the active room carry it out: the end of the task's conversation.
    void CompleteRoomTask();

    Ref<CameraHandler> LobbyCameraHandler() const { return parts.cameraHandler; }
    /// The parent of the building and its people.
    Object& World() const { return parts.world; }
    Ref<Tobrin> Chef() const { return parts.tobrin; }
    IRoomCast& Cast() const { return parts.cast; }
    /// In loading order.
    const std::vector<Ref<RoomLoader>>& RoomLoaders() const { return parts.roomLoaders; }
    /// Keeps `object` switched off while a restaurant is open, as the lobby's camera and building are.
    void HideWhileRestaurantIsOpen(Object& object) { parts.hideOnRestaurantsOpen.emplace_back(object); }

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

private:
    void Awake() override {
        SceneSingleton<ReferenceHolder>::PublishInstance();
        SceneSingleton<ILobbyScene>::PublishInstance();
    }
    void Start() override;
    Task<> LoadRooms();
    void OpenOnRoom(RoomController& room);
    Task<> HideOnceCovered();

    Parts parts;
    RoomTask currentTask;
    Ref<RoomController> activeRoomController;
    Task<> hiding;
    bool loaded = false;
};

}  // namespace vantorel
