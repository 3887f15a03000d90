// The lobby with every room finished that can be: its draw calls and pages as it opens, zoomed right out, and over
// each area near and far, with the area where they were most; then the memory that a pan over the whole building
// takes.
//
// `vantorel-bench lobby_batches` tells, for each area near and far and the busiest step of the pan, what each draw
// call draws and, where a page takes its turn again, which sprite lay under which, and then which pairs of sprites
// did that most often. It saves a picture of each area, near and far, in the working folder, to compare before and
// after a change.

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "bench.h"
#include "campaign.h"
#include "driver/driver.h"
#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "lobby/camera/camera_handler.h"
#include "lobby_views.h"

namespace bench {
namespace {

using namespace vantorel;

constexpr int kFrames = 60;
/// Long enough for the pages of the view before to have gone, and for those of this one to be whole.
constexpr int kFramesToSettle = 90;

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

Worst MeasurePan(driver::Driver& player, const std::vector<Area>& areas, float size) {
    Worst drawCalls;
    Pan(player, areas, size, [&](Vec2 at) { drawCalls.Take(Global<Window>().Draw().drawCalls, Nearest(areas, at)); });
    drawCalls.Report("lobby_pan_draw_calls");
    return drawCalls;
}

void MeasureLobby() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    driver::Driver player(FinishedBuilding(), std::cerr);
    OpenLobby(player);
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

/// "r3_new_walls/page0" for a sprite of that page, or what draws without one.
std::string PageOf(std::string_view sprite) {
    if (sprite.empty()) return "text or colour";
    std::string file = Sprite(sprite).Page().file;
    if (file.starts_with("art/")) file.erase(0, 4);
    if (file.ends_with(".png")) file.resize(file.size() - 4);
    return file;
}

/// Why one page took its turn again: this sprite, behind that one.
using Cause = std::pair<std::string, std::string>;

/// Prints what each draw call of the last frame draws, and counts why a page came back.
void ExplainBatches(std::string_view view, std::map<Cause, int>& causes) {
    const std::span<const Batch> batches = Global<Window>().Batches();
    fmt::print("{}: {} draw calls\n", view, batches.size());
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        const std::string_view first = batch.pieces.front().name;
        // Pages drawn small share a texture.
        std::vector<std::string> pages;
        for (const Batch::Piece& piece : batch.pieces) {
            if (std::string page = PageOf(piece.name); std::ranges::find(pages, page) == pages.end()) {
                pages.push_back(std::move(page));
            }
        }
        const std::string shared = pages.size() > 1 ? fmt::format(" and {} more", pages.size() - 1) : "";
        fmt::print("  {:3} {:24} {:4} from {}", index + 1, pages.front() + shared, batch.pieces.size(), first);
        if (batch.behindBatch >= 0) {
            const std::string_view under = batches[batch.behindBatch].pieces[batch.behindPiece].name;
            fmt::print("; again, behind {} of {}", under.empty() ? "text or colour" : under, batch.behindBatch + 1);
            ++causes[{std::string(first), std::string(under)}];
        }
        fmt::print("\n");
    }
}

void ExplainLobby() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    driver::Driver player(FinishedBuilding(), std::cerr);
    OpenLobby(player);
    const float openingSize = LobbyCamera().View().orthographicSize;
    Settle(player);
    std::map<Cause, int> causes;
    const std::vector<Area> areas = Areas();
    for (const auto& [size, zoom] : {std::pair{openingSize, "near"}, {CameraHandler::kMaxSize, "zoomed out"}}) {
        for (const Area& area : areas) {
            LobbyCamera().SetView({area.bounds.Center(), size});
            Settle(player);
            ExplainBatches(fmt::format("{} {}", area.name, zoom), causes);
            Global<Window>().SaveScreenshot(fmt::format("lobby_{}_{}.png", area.name, zoom[0] == 'n' ? "near" : "far"));
        }
    }
    // The busiest step of the pan, as it was drawn then: with the pages that had come by that frame.
    std::pair<int, Vec2> most{0, {}};
    Pan(player, areas, openingSize, [&most](Vec2 at) {
        if (const int drawCalls = Global<Window>().Draw().drawCalls; drawCalls > most.first) most = {drawCalls, at};
    });
    LobbyCamera().SetView({most.second, openingSize});
    player.Frames();
    Global<Window>().Draw();
    ExplainBatches(fmt::format("the pan at {:.1f} {:.1f}, {} then", most.second.x, most.second.y, most.first), causes);
    std::vector<std::pair<int, Cause>> often;
    for (const auto& [cause, count] : causes) often.emplace_back(count, cause);
    std::ranges::sort(often, std::greater{});
    fmt::print("\nA page again, over all those views:\n");
    for (const auto& [count, cause] : often) fmt::print("  {:3} {} behind {}\n", count, cause.first, cause.second);
}

const Measurement kExplained("lobby_batches", ExplainLobby, Plays::OnRequest);

}  // namespace
}  // namespace bench
