// The lobby with every room finished that can be: its draw calls and pages as it opens, zoomed right out, and over
// each area near and far; then the memory that a pan over the whole building takes.

#include <fmt/core.h>

#include <algorithm>
#include <iostream>

#include "bench.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/scene/search.h"
#include "lobby/camera/camera_handler.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/room_loader.h"
#include "lobby/rooms/room_progress.h"
#include "lobby/rooms/rooms_config.h"

namespace bench {
namespace {

using namespace vantorel;

constexpr int kFrames = 60;
/// Long enough for the pages of the view before to have gone, and for those of this one to be whole.
constexpr int kFramesToSettle = 90;
/// Steps of a pan over the building, as a share of the view.
constexpr float kPanStep = 0.5f;

struct View {
    FrameStats opening;
    FrameStats settled;
};

View Settle(driver::Driver& player) {
    Global<Window>().Capture();  // Waits for the atlases.
    View view{Global<Window>().Draw(), {}};
    for (int i = 0; i < kFramesToSettle; ++i) {
        player.Frames();
        view.settled = Global<Window>().Draw();
    }
    return view;
}

void MeasureView(driver::Driver& player, std::string_view name) {
    const View view = Settle(player);
    std::vector<double> times;
    FrameStats settled;
    for (int i = 0; i < kFrames; ++i) {
        times.push_back(Milliseconds([&] {
            player.Frames();
            settled = Global<Window>().Draw();
        }));
    }
    Report(fmt::format("{}_frame_ms", name), Median(times));
    Report(fmt::format("{}_draw_calls", name), std::max(view.opening.drawCalls, settled.drawCalls));
    // Once the pages of the view before have had time to go.
    Report(fmt::format("{}_atlas_pages", name), settled.loadedPages);
    Report(fmt::format("{}_small_pages", name), settled.reducedPages);
    Report(fmt::format("{}_page_mb", name), settled.pageMegabytes);
}

CameraHandler& LobbyCamera() {
    return *ReferenceHolder::instance()->LobbyCameraHandler;
}

/// Where each area's pictures are, in the world.
std::vector<Rect> Areas() {
    std::vector<Rect> areas;
    for (const Ref<RoomLoader>& loader : ReferenceHolder::instance()->roomLoaders) {
        std::optional<Rect> area;
        for (const SpriteRenderer* sprite : FindAll<SpriteRenderer>(&loader->GetObject())) {
            const Rect bounds = sprite->WorldBounds();
            area = area ? Rect{glm::min(area->min, bounds.min), glm::max(area->max, bounds.max)} : bounds;
        }
        if (area) areas.push_back(*area);
    }
    return areas;
}

/// The most draw calls and page memory over the centre of each area, at a camera size.
void MeasureAreas(driver::Driver& player, const std::vector<Rect>& areas, float size, std::string_view name) {
    int drawCalls = 0;
    double pageMb = 0;
    for (const Rect& area : areas) {
        LobbyCamera().SetView({area.Center(), size});
        const View view = Settle(player);
        drawCalls = std::max({drawCalls, view.opening.drawCalls, view.settled.drawCalls});
        pageMb = std::max(pageMb, view.settled.pageMegabytes);
    }
    Report(fmt::format("{}_draw_calls", name), drawCalls);
    Report(fmt::format("{}_page_mb", name), pageMb);
}

/// Across the whole building row by row, a frame to each step as a player's drag would go.
void MeasurePan(driver::Driver& player, const std::vector<Rect>& areas, float size) {
    Rect building = areas.front();
    for (const Rect& area : areas) building = {glm::min(building.min, area.min), glm::max(building.max, area.max)};
    int drawCalls = 0;
    for (float y = building.min.y; y <= building.max.y; y += size * kPanStep) {
        for (float x = building.min.x; x <= building.max.x; x += size * kPanStep) {
            LobbyCamera().SetView({{x, y}, size});
            player.Frames();
            drawCalls = std::max(drawCalls, Global<Window>().Draw().drawCalls);
        }
    }
    Report("lobby_pan_draw_calls", drawCalls);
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
    const float openingSize = LobbyCamera().View().orthographicSize;
    MeasureView(player, "lobby");
    player.Run("wheel 640 360 -40\nwait 1");
    MeasureView(player, "lobby_zoomed_out");

    const std::vector<Rect> areas = Areas();
    Report("lobby_areas", static_cast<double>(areas.size()));
    MeasureAreas(player, areas, openingSize, "lobby_areas");
    MeasureAreas(player, areas, CameraHandler::kMaxSize, "lobby_areas_zoomed_out");
    MeasurePan(player, areas, openingSize);
    Report("lobby_peak_rss_mb", PeakResidentMb());
}

const Measurement kMeasurement("lobby", MeasureLobby);

}  // namespace
}  // namespace bench
