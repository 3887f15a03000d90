// The lobby with every room finished that can be, as it opens and zoomed right out.

#include <fmt/core.h>

#include <algorithm>
#include <iostream>

#include "bench.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "lobby/rooms/room_progress.h"
#include "lobby/rooms/rooms_config.h"

namespace bench {
namespace {

using namespace vantorel;

constexpr int kFrames = 60;

void MeasureView(driver::Driver& player, std::string_view name) {
    Global<Window>().Capture();  // Waits for the atlases.
    const FrameStats stats = Global<Window>().Draw();
    std::vector<double> times;
    FrameStats settled;
    for (int i = 0; i < kFrames; ++i) {
        times.push_back(Milliseconds([&] {
            player.Frames();
            settled = Global<Window>().Draw();
        }));
    }
    Report(fmt::format("{}_frame_ms", name), Median(times));
    Report(fmt::format("{}_draw_calls", name), std::max(stats.drawCalls, settled.drawCalls));
    // Once the pages of the view before have had time to go.
    Report(fmt::format("{}_atlas_pages", name), settled.loadedPages);
    Report(fmt::format("{}_small_pages", name), settled.reducedPages);
}

void MeasureLobby() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    driver::DriverOptions options;
    // The thanks for the finished building has been read.
    options.savedValues = {{"Agreement", "1"}, {"PrologComplete", "true"}, {"BuildingFinishedShown", "1"}};
    for (const RoomsConfig catalogue; const RoomConfig& room : catalogue.Rooms()) {
        for (int task = 1; task <= room.tasksCount; ++task) {
            options.savedValues.emplace_back(RoomProgressDataHelper::GetTaskStateKey(room.roomId, task), "1");
        }
    }
    driver::Driver player(options, std::cerr);
    player.Run("until Play\ntap Play\nuntil Tablet\nwait 2");
    MeasureView(player, "lobby");
    player.Run("wheel 640 360 -40\nwait 1");
    MeasureView(player, "lobby_zoomed_out");
    Report("lobby_peak_rss_mb", PeakResidentMb());
}

const Measurement kMeasurement("lobby", MeasureLobby);

}  // namespace
}  // namespace bench
