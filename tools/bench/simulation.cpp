// How many times faster than real time the busiest level of each kitchen runs, played by the bot and not drawn. The
// time is the work of the game's thread, which the machine's other work does not add to.

#include <fmt/core.h>

#include <iostream>

#include "bench.h"
#include "campaign.h"
#include "driver/bot/bot.h"
#include "engine/base/log.h"
#include "engine/runtime/time.h"

namespace bench {
namespace {

using namespace vantorel;

/// The middle of a few plays, since a play takes well under a second and the machine's load varies.
constexpr int kPlays = 3;

/// Includes the bot's thinking.
double Speedup(driver::Driver& player, const KitchenLevels& kitchen) {
    driver::OpenLevel(player, kitchen.scene, kitchen.busiest);
    const double start = Time::RealNow();
    const double startMs = ThreadMilliseconds();
    driver::Autoplay(player);
    return (Time::RealNow() - start) * 1000 / (ThreadMilliseconds() - startMs);
}

void MeasureSimulation() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    driver::Driver player({}, std::cerr);
    double least = 0;
    std::string where;
    for (const KitchenLevels& kitchen : Kitchens(player)) {
        std::vector<double> speedups;
        for (int play = 0; play < kPlays; ++play) speedups.push_back(Speedup(player, kitchen));
        const double speedup = Median(speedups);
        const std::string level = fmt::format("{} {}", kitchen.scene, kitchen.busiest);
        Report("kitchen_simulation_speedup", speedup, level);
        if (where.empty() || speedup < least) {
            least = speedup;
            where = level;
        }
    }
    Report("least_simulation_speedup", least, where);
}

const Measurement kMeasurement("simulation", MeasureSimulation);

}  // namespace
}  // namespace bench
