/*
 * Works out which room's assets are needed next and downloads them while the overlay shows the
 * progress. NextKey derives the room from the saved progress; Fetch skips a room it already keeps,
 * and records success both in `kept` and in the saved markers.
 */
#include "lobby/rooms/room_content.h"

#include <algorithm>

#include "core/content/download_overlay.h"
#include "core/save/gprefs.h"
#include "engine/tasks/waits.h"
#include "lobby/rooms/rooms_config.h"
#include "platform/content_store.h"

namespace vantorel {
namespace {

bool IsFinished(std::string_view roomId) {
    const RoomConfig* room = Global<RoomsConfig>().GetRoom(roomId);
    // An id that the catalogue lacks counts as unfinished.
    return room && room->IsFinished();
}

/// "R5_A1" is "5 A1".
std::string KeyOf(std::string_view roomId) {
    std::string key(roomId.substr(1));
    std::ranges::replace(key, '_', ' ');
    return key;
}

}  // namespace

std::string RoomContent::NextKey() {
    // Each room's assets are fetched once the one before it is finished; the lounge's and the reception's come with
    // the game.
    static constexpr std::string_view kOrder[] = {"R3", "R4", "R5_A1", "R5_A2", "R5_A3", "R6", "R7"};
    std::string key = "3";
    for (std::size_t i = 1; i < std::size(kOrder); ++i) {
        const bool last = i + 1 == std::size(kOrder);
        // With R3 and R4 finished and R5_A1 not, only the step for R5_A1 matches and the key is "5
        // A1". The last room needs no test of its own, so the key stays "7" once everything is
        // finished.
        if (IsFinished(kOrder[i - 1]) && (last || !IsFinished(kOrder[i]))) key = KeyOf(kOrder[i]);
    }
    return key;
}

std::string RoomContent::MarkerOf(const std::string& key) {
    // The spelling is part of the saved key; changing it would orphan markers already stored.
    std::string marker = "AsseteBundleDownlodeComplete_" + key;
    std::ranges::replace(marker, ' ', '_');
    return marker;
}

engine::Task<bool> RoomContent::Fetch() {
    const std::string key = NextKey();
    const std::string room = "Room " + key;
    if (kept != room) kept.clear();
    if (!kept.empty()) co_return true;

    DownloadOverlay& overlay = Global<DownloadOverlay>();
    const std::unique_ptr<platform::ContentDownload> download =
        Global<platform::ContentStore>().Download("Room Assets " + key);
    while (true) {
        const platform::ContentDownload::State state = download->Poll();
        if (state != platform::ContentDownload::State::Running) break;
        overlay.Follow(download->Fraction());
        co_await engine::NextFrame();
    }
    if (!download->HasResult()) {
        // The retry is a new Fetch whose result does not reach this caller, who gets false. It
        // holds `this`, so the object must outlive the overlay's offer.
        overlay.ShowFailure([this] { Fetch(); });
        co_return false;
    }
    kept = room;
    overlay.Follow(download->Fraction());
    overlay.Finish();
    GPrefs::SetInt("AsseteBundleDownlodeComplete", 1);
    GPrefs::SetInt(MarkerOf(key), 1);
    co_return true;
}

}  // namespace vantorel
