// From the start of a process to the main menu's first picture, for a new player and with the built-in tables.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "app/game.h"
#include "bench.h"
#include "core/scenes/scene_management.h"
#include "engine/render/window.h"

namespace bench {
namespace {

using namespace vantorel;

constexpr int kRuns = 5;
constexpr int kMostFrames = 600;
/// Set for the processes that are timed.
constexpr char kChildVariable[] = "VANTOREL_BENCH_CHILD";

/// Frames follow each other at once and only two are drawn, so fades and fixed delays take no time.
void StartOnce() {
    Game game;
    game.Run(2 * Game::kFrameSeconds);
    Global<Window>().Capture();
    for (int frame = 0; !Scenes().Find(scene_names::kMainMenu) || SceneManagement::instance().IsSwitching(); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("the main menu did not open");
        game.Step();
    }
    Global<Window>().Capture();
}

void RunChild() {
    char name[] = "vantorel-bench";
    char measurement[] = "start";
    char* arguments[] = {name, measurement, nullptr};
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) == 0 &&
                     waitpid(child, &status, 0) == child;
    if (!ran || status != 0) throw std::runtime_error("the game did not start");
}

void MeasureStart() {
    if (std::getenv(kChildVariable)) return StartOnce();
    setenv(kChildVariable, "1", true);
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) times.push_back(Milliseconds(RunChild));
    Report("start_ms", Median(times));
}

const Measurement kMeasurement("start", MeasureStart);

}  // namespace
}  // namespace bench
