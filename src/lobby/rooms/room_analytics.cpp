/*
 * Reports that a finished room has opened the next one. ReportRoomFinished sends a general event
 * with the new room's number and, where the table has one, an event of its own; finishing the
 * first room adds reports guarded by a flag in the device's settings.
 */
#include "lobby/rooms/room_analytics.h"

#include <iterator>

#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/prelude.h"
#include "core/services/attribution.h"
#include "engine/runtime/global.h"
#include "lobby/rooms/rooms_config.h"
#include "monetization/xpromo/xpromo_manager.h"
#include "platform/stored_settings.h"

namespace vantorel {

namespace {

/// For rooms 2 to 9.
constexpr std::string_view kRoomOpenedEvents[] = {"room_2_opened",       "room_3_opened",       "room_4_opened",
                                                  "room_5_area1_opened", "room_5_area2_opened", "room_5_area3_opened",
                                                  "room_6_opened",       "room_7_opened"};

/// Empty for a room that has no event.
std::string_view GetRoomOpenedEventName(int roomNumber) {
    // Room 2 maps to index 0 and room 9 to index 7; rooms 1 and 10 give -1 and 8, fall outside the
    // table and get the empty name.
    const int index = roomNumber - 2;
    return index >= 0 && index < std::ssize(kRoomOpenedEvents) ? kRoomOpenedEvents[index] : "";
}

/// Once for each device, whatever happens to the save: the first room is finished.
void ReportSecondRoomReached() {
    auto& device = Global<platform::StoredSettings>();
    if (device.GetInt("R2") != 0) return;
    // Set before anything is sent, so that a later call returns above.
    device.SetInt("R2", 1);
    AdjustEventsManager::CallCustomEvent(AdjustEventsManager::adjustEventRoom2, "open_room2", "user gets to room 2");
    FirebaseManager::SendIfAgreed("open_room2");
    Global<XpromoManager>().ShowPopup();
}

}  // namespace

void ReportRoomFinished(const RoomConfig& room, bool isLastRoom) {
    if (!isLastRoom) {
        FirebaseManager::SendIfAgreed(AllAnalyticsEvents::OpenNewRoom, {{"RoomNumber", room.roomNumber + 1}});
        const std::string_view opened = GetRoomOpenedEventName(room.roomNumber + 1);
        if (!opened.empty()) FirebaseManager::SendIfAgreed(opened);
    }
    // Tested by id and outside the branch above, so it does not depend on isLastRoom.
    if (room.roomId == "R1") ReportSecondRoomReached();
}

}  // namespace vantorel
