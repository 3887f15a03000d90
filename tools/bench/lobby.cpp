// The lobby with every room finished that can be: its draw calls and pages as it opens, zoomed right out, and over
// each area near and far, with the area where they were most; then the memory that a pan over the whole building
// takes.

#include <fmt/core.h>

#include <algorithm>
#include <iostream>

#include "bench.h"
#include "campaign.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/scene/search.h"
#include "lobby/camera/camera_handler.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/room_loader.h"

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

CameraHandler& LobbyCamera() {
    return *ReferenceHolder::instance()->LobbyCameraHandler;
}

struct Area {
    std::string name;
    /// Where its pictures are, in the world.
    Rect bounds;
};

std::vector<Area> Areas() {
    std::vector<Area> areas;
    for (const Ref<RoomLoader>& loader : ReferenceHolder::instance()->roomLoaders) {
        std::optional<Rect> area;
        for (const SpriteRenderer* sprite : FindAll<SpriteRenderer>(&loader->GetObject())) {
            const Rect bounds = sprite->WorldBounds();
            area = area ? Rect{glm::min(area->min, bounds.min), glm::max(area->max, bounds.max)} : bounds;
        }
        if (area) areas.push_back({loader->GetObject().Name(), *area});
    }
    return areas;
}

/// The area whose centre is nearest to a point.
const std::string& Nearest(const std::vector<Area>& areas, Vec2 point) {
    const auto distance = [&](const Area& area) { return glm::length(area.bounds.Center() - point); };
    return std::ranges::min_element(areas, {}, distance)->name;
}

/// Gives the draw calls, over the area nearest the middle of the view.
Worst MeasureView(driver::Driver& player, const std::vector<Area>& areas, std::string_view name) {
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
    Worst drawCalls;
    drawCalls.Take(std::max(view.opening.drawCalls, settled.drawCalls), Nearest(areas, LobbyCamera().View().position));
    drawCalls.Report(fmt::format("{}_draw_calls", name));
    // Once the pages of the view before have had time to go.
    Report(fmt::format("{}_atlas_pages", name), settled.loadedPages);
    Report(fmt::format("{}_small_pages", name), settled.reducedPages);
    Report(fmt::format("{}_page_mb", name), settled.pageMegabytes);
    return drawCalls;
}

/// The most draw calls and page memory over the centre of each area, at a camera size.
Worst MeasureAreas(driver::Driver& player, const std::vector<Area>& areas, float size, std::string_view name) {
    Worst drawCalls;
    Worst pageMb;
    for (const Area& area : areas) {
        LobbyCamera().SetView({area.bounds.Center(), size});
        const View view = Settle(player);
        drawCalls.Take(std::max(view.opening.drawCalls, view.settled.drawCalls), area.name);
        pageMb.Take(view.settled.pageMegabytes, area.name);
    }
    drawCalls.Report(fmt::format("{}_draw_calls", name));
    pageMb.Report(fmt::format("{}_page_mb", name));
    return drawCalls;
}

/// Across the whole building row by row, a frame to each step as a player's drag would go.
Worst MeasurePan(driver::Driver& player, const std::vector<Area>& areas, float size) {
    Rect building = areas.front().bounds;
    for (const Area& area : areas) {
        building = {glm::min(building.min, area.bounds.min), glm::max(building.max, area.bounds.max)};
    }
    Worst drawCalls;
    for (float y = building.min.y; y <= building.max.y; y += size * kPanStep) {
        for (float x = building.min.x; x <= building.max.x; x += size * kPanStep) {
            LobbyCamera().SetView({{x, y}, size});
            player.Frames();
            drawCalls.Take(Global<Window>().Draw().drawCalls, Nearest(areas, {x, y}));
        }
    }
    drawCalls.Report("lobby_pan_draw_calls");
    return drawCalls;
}

void MeasureLobby() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    driver::Driver player(FinishedBuilding(), std::cerr);
    player.Run("until Play\ntap Play\nuntil Tablet\nwait 2");
    const float openingSize = LobbyCamera().View().orthographicSize;
    Settle(player);  // Until every finished room has its pictures.
    const std::vector<Area> areas = Areas();
    Worst drawCalls;
    const auto take = [&](const Worst& worst) { drawCalls.Take(worst.value, worst.where); };
    take(MeasureView(player, areas, "lobby"));
    player.Run("wheel 640 360 -40\nwait 1");
    take(MeasureView(player, areas, "lobby_zoomed_out"));

    Report("lobby_areas", static_cast<double>(areas.size()));
    take(MeasureAreas(player, areas, openingSize, "lobby_areas"));
    take(MeasureAreas(player, areas, CameraHandler::kMaxSize, "lobby_areas_zoomed_out"));
    take(MeasurePan(player, areas, openingSize));
    drawCalls.Report("lobby_most_draw_calls");
    Report("lobby_peak_rss_mb", PeakResidentMb());
}

const Measurement kMeasurement("lobby", MeasureLobby, Plays::TheGame);

}  // namespace
}  // namespace bench
