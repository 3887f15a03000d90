// The slowest frames of a new player's first minutes, leaving out those behind the loading screen, and the memory
// that those minutes take.

#include <algorithm>
#include <ctime>
#include <sstream>

#include "bench.h"
#include "core/scenes/scene_management.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace bench {
namespace {

using namespace vantorel;

/// Drawing every frame would find no more, and take minutes on a software driver.
constexpr int kFramesToADrawing = 4;

/// Work done by the calling thread, which neither the machine's other work nor a software rasterizer adds to.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void MeasureHitches() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    std::ostringstream ignored;
    driver::Driver player({}, ignored);
    player.Run("until Accept");
    Global<Window>().Capture();  // Starts OpenGL.

    Owner watch;
    double start = 0;
    std::vector<double> times;
    Runtime::Current().On(Phase::Input).Subscribe(&watch, [&] { start = ThreadMilliseconds(); });
    Runtime::Current().On(Phase::EndOfFrame).Subscribe(&watch, [&] {
        if (Time::Frame() % kFramesToADrawing == 0) Global<Window>().Draw();
        if (!Global<SceneManagement>().IsScreenCovered()) times.push_back(ThreadMilliseconds() - start);
    });
    player.Run("journey 2");
    Report("worst_frame_ms", std::ranges::max(times));
    Report("slow_frames", std::ranges::count_if(times, [](double ms) { return ms > Game::kFrameSeconds * 1000; }));
    Report("first_minutes_peak_rss_mb", PeakResidentMb());
}

const Measurement kMeasurement("hitches", MeasureHitches);

}  // namespace
}  // namespace bench
