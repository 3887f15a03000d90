#pragma once

#include "engine/scene/component.h"
#include "lobby/rooms/room_contracts.h"

namespace vantorel {

class RoomController;
struct RoomConfig;

/// Puts one room into the lobby, in the state that the saved progress gives it.
class RoomLoader : public Component {
public:
    /// Old is a room that the player has not come to yet, Active the one under renovation, Upgraded a finished one.
    enum class RoomState { Undefined, Old, Active, Upgraded };

    RoomLoader(const RoomConfig& config, RoomServices services) : config(config), services(std::move(services)) {}

    /// Makes the room and publishes OnLoaded before it returns; the steps are restored over the following frames.
    /// A room that cannot be made is reported as a fault, and counts as loaded. A second call does nothing.
    void Load();
    RoomState GetState() const;

    /// No loader is the active one once every room that has tasks is finished.
    bool IsActiveRoomLoader() const { return state == RoomState::Active && controller; }
    /// The room that the lobby opens on: the active one or, when there is none, the one finished last.
    bool IsHomeRoom() const;
    /// Empty unless the room was loaded in full.
    Ref<RoomController> GetRoomController() const { return controller; }
    bool DataLoaded() const { return state != RoomState::Undefined; }
    /// Exactly 1 once the last step has been restored.
    float GetLoadProgress() const;

    Signal<Ref<RoomLoader>> OnLoaded;

private:
    void MakeContent();
    void MakeRoom();

    const RoomConfig& config;
    RoomServices services;
    RoomState state = RoomState::Undefined;
    Ref<RoomController> controller;
};

}  // namespace vantorel
