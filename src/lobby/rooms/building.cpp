#include "lobby/rooms/building.h"

#include "engine/runtime/global.h"
#include "engine/scene/object.h"
#include "lobby/rooms/objects/room_objects.h"
#include "lobby/rooms/room_loader.h"
#include "lobby/rooms/room_progress.h"
#include "lobby/rooms/rooms_config.h"
#include "lobby/rooms/styles/change_skin_controller.h"
#include "lobby/rooms/styles/choose_skinnable_ui.h"
#include "lobby/steps/room_table.h"

namespace vantorel {

std::vector<Ref<RoomLoader>> AddBuilding(Object& root, Ref<IRoomHost> host, Ref<IRoomCast> cast) {
    // Before anything is made: a room without an entry is a mistake of the build, whatever state it is in.
    for (const RoomConfig& room : Global<RoomsConfig>().Rooms()) RoomEntryFor(room.roomId);
    TaskPayment::Refund();
    RoomObjects::Of("grounds").Get("grounds").Instantiate(root);
    root.AddChild("Restyling").Add<ChangeSkinController>(host);

    const RoomServices services{host, cast, root.AddChild("StyleChooser").Add<ChooseSkinnableUI>()};
    std::vector<Ref<RoomLoader>> loaders;
    for (const RoomConfig& room : Global<RoomsConfig>().Rooms()) {
        loaders.emplace_back(root.AddChild(room.roomId).Add<RoomLoader>(room, services));
    }
    return loaders;
}

}  // namespace vantorel
