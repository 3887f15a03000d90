// The slowest frames of a new player's first minutes, leaving out those behind the loading screen, and the memory
// that those minutes take. The first frame of a scene is counted apart, since it waits for the scene's pictures.

#include <algorithm>
#include <sstream>

#include "bench.h"
#include "core/scenes/scene_management.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"

namespace bench {
namespace {

using namespace vantorel;

/// Drawing every frame would find no more, and take minutes on a software driver.
constexpr int kFramesToADrawing = 4;

void MeasureHitches() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    std::ostringstream ignored;
    driver::Driver player({}, ignored);
    player.Run("until Accept");
    Global<Window>().Capture();  // Starts OpenGL.

    Owner watch;
    double start = 0;
    std::vector<double> times;
    std::vector<double> laterTimes;
    const Scene* shown = nullptr;
    double pageMb = 0;
    Runtime::Current().On(Phase::Input).Subscribe(&watch, [&] { start = ThreadMilliseconds(); });
    // A lobby that comes back from under a level is a scene shown anew.
    Global<SceneManagement>().OnLobbyOpened.Subscribe(&watch, [&] { shown = nullptr; });
    Runtime::Current().On(Phase::EndOfFrame).Subscribe(&watch, [&] {
        const bool covered = Global<SceneManagement>().IsScreenCovered();
        // The first frame of a scene waits for its pictures, as a frame behind the loading screen may.
        const bool isFirst = !covered && std::exchange(shown, &Scenes().Active()) != &Scenes().Active();
        if (covered) shown = nullptr;
        if (isFirst || Time::Frame() % kFramesToADrawing == 0) {
            pageMb = std::max(pageMb, Global<Window>().Draw().pageMegabytes);
        }
        if (covered) return;
        const double time = ThreadMilliseconds() - start;
        times.push_back(time);
        if (!isFirst) laterTimes.push_back(time);
    });
    player.Run("journey 2");
    Report("worst_frame_ms", std::ranges::max(times));
    Report("worst_frame_after_first_ms", std::ranges::max(laterTimes));
    Report("slow_frames", std::ranges::count_if(times, [](double ms) { return ms > Game::kFrameSeconds * 1000; }));
    Report("first_minutes_peak_rss_mb", PeakResidentMb());
    // Of which the pages on the graphics card, which a software driver holds in the process.
    Report("first_minutes_peak_page_mb", pageMb);
}

const Measurement kMeasurement("hitches", MeasureHitches, Plays::TheGame);

}  // namespace
}  // namespace bench
