// The busiest level, played by the bot. The lobby under it is never drawn, so its pictures are not in the memory
// figures; `first_minutes_peak_rss_mb` has them.

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "bench.h"
#include "driver/bot/bot.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/boosts.h"

namespace bench {
namespace {

using namespace vantorel;

constexpr char kBusiestScene[] = "DonutResturant";
constexpr int kBusiestLevel = 30;
constexpr int kStepsBetweenServeAll = 60;
constexpr int kVisits = 50;
constexpr int kFramesToSettle = 60;
constexpr double kMegabyte = 1024 * 1024;

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    double totalPages = 0;
    double residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

/// An atlas page that is being decoded counts for more than the growth that is looked for.
double SettledResidentMb() {
    for (int frame = 0; frame < kFramesToSettle; ++frame) Global<Window>().Draw();
    return ResidentMb();
}

/// Includes the bot's thinking.
void MeasureSpeed(driver::Driver& player) {
    driver::OpenLevel(player, kBusiestScene, kBusiestLevel);
    const double start = Time::RealNow();
    const double wallMs = Milliseconds([&] { driver::Autoplay(player); });
    Report("simulation_speedup", (Time::RealNow() - start) * 1000 / wallMs);
}

/// With every booster's icon and effect on the screen too.
void MeasureDrawing(driver::Driver& player) {
    driver::OpenLevel(player, kBusiestScene, kBusiestLevel);
    for (BoostType type : BoostTypeHelper::taskDetailsBoosts) Boosts::ApplyBoost(type);
    Global<Window>().Capture();  // Waits for the atlases.
    int drawCalls = 0;
    for (int step = 1; !IMainRestaurant::instance()->Result(); ++step) {
        if (step % kStepsBetweenServeAll == 0) Boosts::ApplyBoost(BoostType::ServeAll);
        drawCalls = std::max(drawCalls, Global<Window>().Draw().drawCalls);
        driver::CookOneStep(player);
    }
    Report("draw_calls", drawCalls);
    Report("peak_rss_mb", PeakResidentMb());
}

void MeasureGrowth(driver::Driver& player) {
    const auto visit = [&] {
        driver::OpenLevel(player, kBusiestScene, kBusiestLevel);
        player.Run("cook 15");
        Global<Window>().Capture();
        Global<Window>().Draw();
    };
    visit();
    const double before = SettledResidentMb();
    for (int i = 0; i < kVisits; ++i) visit();
    Report("rss_growth_mb", SettledResidentMb() - before);
}

void MeasureLevel() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    driver::Driver player({}, std::cerr);
    MeasureSpeed(player);
    MeasureDrawing(player);
    MeasureGrowth(player);
}

const Measurement kMeasurement("level", MeasureLevel);

}  // namespace
}  // namespace bench
