/*
 * Decides from the saved progress whether a room is old, active or upgraded, and makes its content
 * to match. Load fixes the state once, and IsHomeRoom, MakeContent and GetLoadProgress read that
 * stored value, so they depend on Load having run.
 */
#include "lobby/rooms/room_loader.h"

#include <algorithm>

#include "core/scenes/scene_management.h"
#include "engine/base/fault.h"
#include "engine/runtime/global.h"
#include "engine/scene/object.h"
#include "lobby/rooms/objects/room_objects.h"
#include "lobby/rooms/room_controller.h"
#include "lobby/rooms/rooms_config.h"
#include "lobby/steps/room_file.h"

namespace vantorel {

namespace {

/// The share of an active room's progress that making it stands for; the rest is its restore.
constexpr float kMadeShare = 0.3f;

}  // namespace

RoomLoader::RoomState RoomLoader::GetState() const {
    const RoomConfig* previous = Global<RoomsConfig>().GetPreviousRoom(config.roomId);
    if (config.tasksCount == 0 || (previous && !previous->IsFinished())) return RoomState::Old;
    return config.IsFinished() ? RoomState::Upgraded : RoomState::Active;
}

bool RoomLoader::IsHomeRoom() const {
    if (state != RoomState::Upgraded) return state == RoomState::Active;
    const auto& rooms = Global<RoomsConfig>().Rooms();
    // Room numbers start at 1, so for room 3 the search begins at index 3, which is room 4. One
    // later room with tasks is enough to make this false.
    return std::ranges::none_of(rooms.begin() + config.roomNumber, rooms.end(), &RoomConfig::tasksCount);
}

void RoomLoader::Load() {
    if (DataLoaded()) return;
    // Set before the content is made, because MakeContent reads it and because a failed attempt
    // must still count as loaded.
    state = GetState();
    Guarded([this] { MakeContent(); });
    OnLoaded.Publish(this);
}

void RoomLoader::MakeContent() {
    if (!LowEndDevice::IsLowEndDevice()) {
        if (state != RoomState::Old) return MakeRoom();
        // On a low-end device an old room gets no content at all; only the home room is made, with
        // its surroundings.
        RoomObjects::Of(config.roomId).Get("old_look").Instantiate(GetObject());
    } else if (IsHomeRoom()) {
        MakeRoom();
        for (const auto& [area, object] : config.assetsForLowend) {
            RoomObjects::Of(area).Get(object).Instantiate(GetObject());
        }
    }
}

void RoomLoader::MakeRoom() {
    controller = BuildRoom(GetObject(), config, services);
    controller->Init();
}

float RoomLoader::GetLoadProgress() const {
    if (!DataLoaded()) return 0;
    const float restored = controller ? controller->LoadProgress() : 1;
    // A restore at 0 gives 0.3, at 0.5 gives 0.65, and at 1 exactly 1, since the product is then
    // zero.
    return state == RoomState::Active ? 1 - (1 - kMadeShare) * (1 - restored) : restored;
}

}  // namespace vantorel
