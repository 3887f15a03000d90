// What fifty visits to one level leave behind in memory. `levels` has the draw calls, frames and memory of every
// kitchen, and `simulation` its speed.

#include <iostream>

#include "bench.h"
#include "driver/bot/bot.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"

namespace bench {
namespace {

using namespace vantorel;

constexpr char kScene[] = "DonutResturant";
constexpr int kLevel = 30;
constexpr int kVisits = 50;
constexpr int kFramesToSettle = 60;

/// An atlas page that is being decoded counts for more than the growth that is looked for.
double SettledResidentMb() {
    for (int frame = 0; frame < kFramesToSettle; ++frame) Global<Window>().Draw();
    return ResidentMb();
}

void MeasureGrowth() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    driver::Driver player({}, std::cerr);
    const auto visit = [&] {
        driver::OpenLevel(player, kScene, kLevel);
        player.Run("cook 15");
        Global<Window>().Capture();
        Global<Window>().Draw();
    };
    visit();
    const double before = SettledResidentMb();
    for (int i = 0; i < kVisits; ++i) visit();
    Report("rss_growth_mb", SettledResidentMb() - before);
}

const Measurement kMeasurement("level", MeasureGrowth, Plays::TheGame);

}  // namespace
}  // namespace bench
