#include "lobby/steps/room_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/assets/asset_files.h"
#include "lobby/steps/room_controllers.h"

namespace vantorel {

namespace {

constexpr auto kPlain = &AddController<RoomController>;

/// The dining hall's top menu waits a moment, so that its chained tasks read as one.
constexpr float kDiningHallTopMenuDelay = 1;

constexpr std::string_view kReceptionScenes[] = {"wall", "itemdesk"};
constexpr std::string_view kReceptionFixtures[] = {"windows", "desk_chair"};
constexpr std::string_view kReceptionPoints[] = {"chef_first_launch", "receptionist"};

constexpr std::string_view kLoungeScenes[] = {"ruvizavedupannel"};
constexpr std::string_view kLoungePoints[] = {"ruvizavedu", "ruvizavedu_at_door", "chef_exit", "meeting_chef",
                                              "meeting_ruvizavedu"};

/// The conservatory and the ballroom hide their webs and their dust in the air by a hook.
constexpr std::string_view kDustyFixtures[] = {"dust_motes", "cobwebs"};

constexpr std::array kRooms{
    RoomEntry{"R1", &AddController<Room1Controller>, kReceptionScenes, 0, kReceptionFixtures, kReceptionPoints},
    RoomEntry{"R2", &AddController<Room2Controller>, kLoungeScenes, 0, {}, kLoungePoints},
    RoomEntry{"R3", kPlain, {}, kDiningHallTopMenuDelay, {}, {}},
    RoomEntry{"R4", kPlain, {}, 0, {}, {}},
    RoomEntry{"R5_A1", kPlain, {}, 0, {}, {}},
    RoomEntry{"R5_A2", kPlain, {}, 0, {}, {}},
    RoomEntry{"R5_A3", kPlain, {}, 0, {}, {}},
    RoomEntry{"R6", kPlain, {}, 0, kDustyFixtures, {}},
    RoomEntry{"R7", kPlain, {}, 0, kDustyFixtures, {}},
};

}  // namespace

const RoomEntry& RoomEntryFor(std::string_view roomId) {
    const auto found = std::ranges::find(kRooms, roomId, &RoomEntry::roomId);
    if (found == kRooms.end()) {
        throw AssetError(fmt::format("rooms/catalogue.txt: room {} has no entry in the room table", roomId));
    }
    return *found;
}

}  // namespace vantorel
