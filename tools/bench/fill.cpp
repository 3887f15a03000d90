// How many times each pixel of the screen is painted, in every view that the other measurements take: the main menu
// with its consent popup, the lobby as it opens, zoomed out, over each area near and far and along a pan, popups over
// the lobby, the busiest and the last level of every kitchen with every booster showing, and a level paused. `fill`
// does it at 1280 by 720 and `fill_wide` at 21:9. Each view prints "fragments_per_pixel VALUE VIEW"; then the most
// of the views without a popup (`fill_most_fragments_per_pixel`) and with one (`fill_popup_most_fragments_per_pixel`).
//
// With VANTOREL_BENCH_SHOTS set to a folder, each view is also saved there as a picture, to compare before and after
// a change to drawing (tools/bench/compare_shots). `vantorel-bench fill_sprites` lists, for the worst views, the
// sprites that paint the most.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "bench.h"
#include "campaign.h"
#include "driver/bot/bot.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/boosts.h"
#include "lobby/camera/camera_handler.h"
#include "lobby_views.h"

namespace bench {
namespace {

using namespace vantorel;

/// Long enough for the pages of the view before to have gone, and for those of this one to be whole.
constexpr int kFramesToSettle = 90;
/// A level is looked at every few seconds of play, for its crowds come and go.
constexpr int kLevelLooks = 8;
constexpr float kSecondsBetweenLooks = 3;
constexpr int kStepsBetweenServeAll = 60;

struct Size {
    int width;
    int height;
    std::string_view name;
};

/// Sees each view.
using Look = std::function<void(const std::string& view, bool popup, const FrameStats& stats)>;

class Views {
public:
    Views(Size size, Look look) : size(size), look(std::move(look)) {}

    /// Draws a frame of what is shown, with its pages whole, and hands it on.
    void Take(const std::string& view, bool popup) {
        Global<Window>().Capture();
        const FrameStats stats = Global<Window>().Draw();
        look(view, popup, stats);
        if (const char* folder = std::getenv("VANTOREL_BENCH_SHOTS")) {
            std::string file = fmt::format("{}/{}_{}.png", folder, size.name, view);
            std::ranges::replace(file, ' ', '_');
            Global<Window>().SaveScreenshot(file);
        }
    }

    /// Frames that each count, as a pan goes, without waiting for pages.
    void TakeMoving(const std::string& view, const FrameStats& stats) { look(view, false, stats); }

private:
    Size size;
    Look look;
};

void Settle(driver::Driver& player) {
    Global<Window>().Capture();
    for (int i = 0; i < kFramesToSettle; ++i) {
        player.Frames();
        Global<Window>().Draw();
    }
}

void VisitLobby(driver::Driver& player, Views& views) {
    OpenLobby(player);
    const float openingSize = LobbyCamera().View().orthographicSize;
    Settle(player);
    views.Take("lobby opening", false);
    player.Run("tap Settings\nwait 1.5");
    views.Take("lobby settings popup", true);
    player.Run("tap Close\nwait 1");
    const std::vector<Area> areas = Areas();
    for (const auto& [size, zoom] : {std::pair{openingSize, "near"}, {CameraHandler::kMaxSize, "far"}}) {
        for (const Area& area : areas) {
            LobbyCamera().SetView({area.bounds.Center(), size});
            Settle(player);
            views.Take(fmt::format("lobby {} {}", area.name, zoom), false);
        }
    }
    Pan(player, areas, openingSize, [&](Vec2 at) {
        views.TakeMoving(fmt::format("lobby pan near {}", Nearest(areas, at)), Global<Window>().Draw());
    });
    LobbyCamera().SetView({areas.front().bounds.Center(), openingSize});
    player.Run("wheel 640 360 -40\nwait 1");
    Settle(player);
    views.Take("lobby zoomed out", false);
    player.Run("tap Gems/Add\nwait 2");
    views.Take("lobby gem shop", true);
}

void Cook(driver::Driver& player, float seconds) {
    const double end = Time::RealNow() + seconds;
    for (int step = 1; Time::RealNow() < end && !IMainRestaurant::instance()->Result(); ++step) {
        if (step % kStepsBetweenServeAll == 0) Boosts::ApplyBoost(BoostType::ServeAll);
        driver::CookOneStep(player);
    }
}

void VisitLevels(driver::Driver& player, Views& views) {
    const std::vector<KitchenLevels> kitchens = Kitchens(player);
    for (const KitchenLevels& kitchen : kitchens) {
        std::vector<int> levels{kitchen.busiest};
        if (kitchen.last != kitchen.busiest) levels.push_back(kitchen.last);
        for (const int level : levels) {
            driver::OpenLevel(player, kitchen.scene, level);
            for (BoostType type : BoostTypeHelper::taskDetailsBoosts) Boosts::ApplyBoost(type);
            for (int look = 0; look < kLevelLooks; ++look) {
                player.Wait(kSecondsBetweenLooks / 2);
                Cook(player, kSecondsBetweenLooks / 2);
                views.Take(fmt::format("{} {} at {}", kitchen.scene, level, look), false);
            }
        }
    }
    const KitchenLevels& first = kitchens.front();
    driver::OpenLevel(player, first.scene, first.busiest);
    player.Run("wait 2\ntap Pause\nwait 1.5");
    views.Take(fmt::format("{} {} paused", first.scene, first.busiest), true);
}

void Visit(Size size, const Look& look) {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    setenv("LP_NUM_THREADS", "4", 0);
    driver::DriverOptions options = FinishedBuilding();
    // A player who has not yet answered the consent popup.
    std::erase_if(options.savedValues, [](const auto& value) { return value.first == "Agreement"; });
    options.game.width = size.width;
    options.game.height = size.height;
    driver::Driver player(options, std::cerr);
    Global<Window>().CountFragments(true);
    Views views(size, look);
    player.Run("until Accept\nwait 1");
    views.Take("menu consent popup", true);
    player.Run("tap Accept\nwait 1");
    VisitLobby(player, views);
    VisitLevels(player, views);
}

double PerPixel(const FrameStats& stats) {
    const Vec2 screen = Screen::Size();
    return static_cast<double>(stats.fragments) / (screen.x * screen.y);
}

void MeasureFill(Size size) {
    Worst plain;
    Worst popups;
    std::map<std::string, double> pan;
    Visit(size, [&](const std::string& view, bool popup, const FrameStats& stats) {
        const double perPixel = PerPixel(stats);
        const std::string where = fmt::format("{} {}", view, size.name);
        (popup ? popups : plain).Take(perPixel, where);
        if (view.starts_with("lobby pan")) {
            pan[view] = std::max(pan[view], perPixel);
        } else {
            Report("fragments_per_pixel", perPixel, where);
        }
    });
    for (const auto& [view, perPixel] : pan)
        Report("fragments_per_pixel", perPixel, fmt::format("{} {}", view, size.name));
    plain.Report("fill_most_fragments_per_pixel");
    popups.Report("fill_popup_most_fragments_per_pixel");
}

/// The pixels of a triangle on the screen.
double ScreenArea(Vec2 a, Vec2 b, Vec2 c, const Rect& screen) {
    std::vector<Vec2> polygon{a, b, c};
    for (int axis = 0; axis < 2; ++axis) {
        for (const bool low : {true, false}) {
            const float edge = low ? screen.min[axis] : screen.max[axis];
            std::vector<Vec2> kept;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Vec2 p = polygon[i];
                const Vec2 q = polygon[(i + 1) % polygon.size()];
                const float dp = low ? p[axis] - edge : edge - p[axis];
                const float dq = low ? q[axis] - edge : edge - q[axis];
                if (dp >= 0) kept.push_back(p);
                if (dp * dq < 0) kept.push_back(p + (q - p) * (dp / (dp - dq)));
            }
            polygon.swap(kept);
        }
    }
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 p = polygon[i];
        const Vec2 q = polygon[(i + 1) % polygon.size()];
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

/// The pixels that each sprite of the last frame painted, most first.
std::vector<std::pair<double, std::string>> CostsOfSprites() {
    const Rect screen{{0, 0}, Screen::Size()};
    std::map<std::string, double> costs;
    for (const Batch& batch : Global<Window>().Batches()) {
        for (const Batch::Piece& piece : batch.pieces) {
            double pixels = 0;
            for (std::uint32_t i = piece.firstIndex; i + 2 < piece.firstIndex + piece.indexCount; i += 3) {
                const auto at = [&](std::uint32_t k) { return batch.vertices[batch.indices[k]].position; };
                pixels += ScreenArea(at(i), at(i + 1), at(i + 2), screen);
            }
            costs[piece.name.empty() ? "text or colour" : std::string(piece.name)] += pixels;
        }
    }
    std::vector<std::pair<double, std::string>> sorted;
    for (const auto& [name, pixels] : costs) sorted.emplace_back(pixels, name);
    std::ranges::sort(sorted, std::greater{});
    return sorted;
}

/// For the views that paint the most, the sprites that paint most in them, as shares of the screen.
void ExplainFill() {
    constexpr std::size_t kViews = 8;
    constexpr std::size_t kSprites = 12;
    struct Seen {
        double perPixel;
        std::string view;
        std::vector<std::pair<double, std::string>> sprites;
    };
    std::vector<Seen> seen;
    Visit({1280, 720, "16:9"}, [&](const std::string& view, bool, const FrameStats& stats) {
        if (view.starts_with("lobby pan")) return;
        seen.push_back({PerPixel(stats), view, CostsOfSprites()});
    });
    std::ranges::sort(seen, std::greater{}, &Seen::perPixel);
    const double screen = 1280 * 720;
    for (std::size_t i = 0; i < std::min(kViews, seen.size()); ++i) {
        fmt::print("{}: {:.2f} fragments a pixel\n", seen[i].view, seen[i].perPixel);
        for (std::size_t k = 0; k < std::min(kSprites, seen[i].sprites.size()); ++k) {
            fmt::print("  {:5.2f} {}\n", seen[i].sprites[k].first / screen, seen[i].sprites[k].second);
        }
    }
}

const Measurement kMeasurement(
    "fill",
    [] {
        MeasureFill({1280, 720, "16:9"});
    },
    Plays::TheGame);
const Measurement kWide(
    "fill_wide",
    [] {
        MeasureFill({1680, 720, "21:9"});
    },
    Plays::TheGame);
const Measurement kExplained("fill_sprites", ExplainFill, Plays::OnRequest);

}  // namespace
}  // namespace bench
