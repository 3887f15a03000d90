#pragma once

#include <span>
#include <string_view>

namespace engine {
class Object;
}

namespace vantorel {

using engine::Object;
class RoomController;
struct RoomConfig;
struct RoomServices;

/// What a room is beyond its files: the controller that runs it and what that controller's code relies on. Every
/// room of the catalogue has one, in the lobby's room table.
struct RoomEntry {
    using AddController = RoomController& (*)(Object& object, const RoomConfig& config, const RoomEntry& entry,
                                              const RoomServices& services);

    std::string_view roomId;
    AddController addController;
    /// The keys of `ActivateTopMenu key K` that the controller plays as scenes of its own.
    std::span<const std::string_view> sceneKeys;
    /// How long the top menu waits to come back after a task returns through ActivateTopMenu, ShowStoryAfterWork or
    /// ActivatePrologNextStep; 0 is the next frame.
    float topMenuDelay = 0;
    /// The fixtures and points that the controller's scenes and hooks name, which its room file must have.
    std::span<const std::string_view> fixtures;
    std::span<const std::string_view> points;
};

}  // namespace vantorel
