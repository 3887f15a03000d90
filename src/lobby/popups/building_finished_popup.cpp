/*
 * Decides when the thanks for the finished building are due, and builds that popup. A saved key
 * keeps it from being queued by itself a second time.
 */
#include "lobby/popups/building_finished_popup.h"

#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/ui/kit.h"
#include "engine/runtime/global.h"
#include "lobby/rooms/rooms_config.h"

namespace vantorel {
namespace {

/// 1 once the player has been thanked.
constexpr char kThankedKey[] = "BuildingFinishedShown";

}  // namespace

bool IsBuildingFinished() {
    const std::vector<RoomConfig>& rooms = Global<RoomsConfig>().Rooms();
    // The emptiness check must come first, since back() on an empty vector is undefined. Only the
    // catalogue's last room is asked.
    return !rooms.empty() && rooms.back().IsFinished();
}

void BuildingFinishedPopup::Awake() {
    const Parts parts = MakeCelebration("building_finished");
    ui::Icon(parts.picture, "lobby/room_medal");
    parts.message.SetKey("building_finished_message");
}

bool BuildingFinishedPopupOpener::ShouldShowPopup() {
    return IsBuildingFinished() && GPrefs::GetInt(kThankedKey) == 0;
}

std::shared_ptr<IPopupCreator> BuildingFinishedPopupOpener::GetPopupCreator() {
    return CreatorOf<BuildingFinishedPopup>(LobbyButtonsGroup::TopPanel);
}

void BuildingFinishedPopupOpener::QueuePopup() {
    // Saved on queueing, not on closing, so ShouldShowPopup is false from here on.
    GPrefs::SetInt(kThankedKey, 1);
    AutoPopupOpener::QueuePopup();
}

}  // namespace vantorel
