// From the start of a process to the main menu's first picture, for a new player and with the built-in tables.

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/game.h"
#include "bench.h"
#include "core/scenes/scene_management.h"
#include "engine/base/log.h"
#include "engine/render/window.h"

namespace bench {
namespace {

using namespace vantorel;

constexpr int kRuns = 9;
constexpr int kMostFrames = 600;
/// Set for the processes that are timed.
constexpr char kChildVariable[] = "VANTOREL_BENCH_CHILD";

/// Prints a line when the menu has been drawn, with the work that its thread has done since the process began. Frames
/// follow each other at once and only two are drawn, so fades and fixed delays take no time.
void StartOnce() {
    SetLogEnabled(false);
    Game game;
    // Where the game opens its window; off the screen the driver starts beside the first frames. First, since it
    // takes longest.
    Global<Window>().PrepareOffScreen();
    game.PreloadArt();
    game.Run(2 * Game::kFrameSeconds);
    Global<Window>().Capture();
    for (int frame = 0; !Scenes().Find(scene_names::kMainMenu) || Global<SceneManagement>().IsSwitching(); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("the main menu did not open");
        game.Step();
    }
    Global<Window>().Capture();
    Report("ready", ThreadMilliseconds());
}

struct Start {
    double wallMs = 0;
    double threadMs = 0;
};

Start TimeChild() {
    const std::string command = fmt::format("{}=1 exec /proc/{}/exe start", kChildVariable, getpid());
    FILE* child = nullptr;
    int first = EOF;
    Start start;
    start.wallMs = Milliseconds([&] {
        child = popen(command.c_str(), "r");
        if (child) first = std::fgetc(child);
    });
    const bool ready =
        first != EOF && std::ungetc(first, child) != EOF && std::fscanf(child, "ready %lf", &start.threadMs) == 1;
    if (!child || pclose(child) != 0 || !ready) throw std::runtime_error("the game did not start");
    return start;
}

/// The work of the game's own thread, to which the machine's load adds less than to the time, tells what the game
/// does apart from what it waits for.
void MeasureStart() {
    if (std::getenv(kChildVariable)) return StartOnce();
    std::vector<double> wall;
    std::vector<double> thread;
    for (int run = 0; run < kRuns; ++run) {
        const Start start = TimeChild();
        wall.push_back(start.wallMs);
        thread.push_back(start.threadMs);
    }
    Report("start_ms", Median(wall));
    Report("start_thread_ms", Median(thread));
}

const Measurement kMeasurement("start", MeasureStart);

}  // namespace
}  // namespace bench
