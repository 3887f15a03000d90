// The busiest and the last level of every kitchen, played by the bot with every booster showing, each opened from a
// lobby whose rooms are all finished as a player who has come that far opens it. Prints the most draw calls in a
// level, the slowest frame after a scene's first, and the most memory and pages, each with the level where it was.

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "bench.h"
#include "campaign.h"
#include "core/scenes/scene_management.h"
#include "driver/bot/bot.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/boosts.h"

namespace bench {
namespace {

using namespace vantorel;

/// A drawing every second, and of each scene's first frame, finds the most draw calls of a level, which come with
/// crowds that last. A software driver takes a fifth of a second for a kitchen, so drawing thirty levels more often
/// would take long.
constexpr int kFramesToADrawing = 60;
constexpr int kStepsBetweenServeAll = 60;
/// Long enough for the result screens to come up and count.
constexpr float kSecondsOfResult = 4;

/// Watches every frame from when it is made until it ends.
class Watch {
public:
    Watch() {
        Runtime::Current().On(Phase::Input).Subscribe(&owner, [this] { start = ThreadMilliseconds(); });
        // A lobby that comes back from under a level is a scene shown anew.
        Global<SceneManagement>().OnLobbyOpened.Subscribe(&owner, [this] { shown = nullptr; });
        Runtime::Current().On(Phase::EndOfFrame).Subscribe(&owner, [this] { EndFrame(); });
    }

    /// The level that is played next, which names what happens until then.
    std::string level;
    Worst drawCalls;
    Worst frameMs;
    Worst residentMb;
    Worst pageMb;

private:
    void EndFrame() {
        const bool covered = Global<SceneManagement>().IsScreenCovered();
        // The first frame of a scene waits for its pictures, as a frame behind the loading screen may.
        const bool isFirst = !covered && std::exchange(shown, &Scenes().Active()) != &Scenes().Active();
        if (covered) shown = nullptr;
        const bool inLevel = static_cast<bool>(IMainRestaurant::instance());
        const std::string where = inLevel ? level : fmt::format("lobby before {}", level);
        if (isFirst || Time::Frame() % kFramesToADrawing == 0) {
            const FrameStats stats = Global<Window>().Draw();
            if (inLevel && !covered) drawCalls.Take(stats.drawCalls, where);
            pageMb.Take(stats.pageMegabytes, where);
            residentMb.Take(ResidentMb(), where);
        }
        if (covered || isFirst) return;
        frameMs.Take(ThreadMilliseconds() - start, where);
    }

    Owner owner;
    double start = 0;
    const Scene* shown = nullptr;
};

void Play(driver::Driver& player, Watch& watch, const std::string& scene, int number) {
    watch.level = fmt::format("{} {}", scene, number);
    driver::OpenLevel(player, scene, number);
    for (BoostType type : BoostTypeHelper::taskDetailsBoosts) Boosts::ApplyBoost(type);
    for (int step = 1; !IMainRestaurant::instance()->Result(); ++step) {
        if (step % kStepsBetweenServeAll == 0) Boosts::ApplyBoost(BoostType::ServeAll);
        driver::CookOneStep(player);
    }
    player.Wait(kSecondsOfResult);
}

void MeasureLevels() {
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    // A software driver would take every core of the machine, and only the game's own thread is timed.
    setenv("LP_NUM_THREADS", "4", 0);
    driver::Driver player(FinishedBuilding(), std::cerr);
    const std::vector<KitchenLevels> kitchens = Kitchens(player);
    Global<Window>().Capture();  // Starts OpenGL.
    Watch watch;
    for (const KitchenLevels& kitchen : kitchens) {
        std::vector<int> levels{kitchen.busiest};
        if (kitchen.last != kitchen.busiest) levels.push_back(kitchen.last);
        for (const int level : levels) {
            const double ms = Milliseconds([&] { Play(player, watch, kitchen.scene, level); });
            fmt::print(stderr, "levels: {} in {:.0f} s\n", watch.level, ms / 1000);
        }
    }
    watch.drawCalls.Report("level_draw_calls");
    watch.frameMs.Report("level_worst_frame_after_first_ms");
    // The peak itself, which the frames that are looked at may fall just short of.
    Report("campaign_peak_rss_mb", PeakResidentMb(), watch.residentMb.where);
    watch.pageMb.Report("campaign_peak_page_mb");
}

const Measurement kMeasurement("levels", MeasureLevels, Plays::TheGame);

}  // namespace
}  // namespace bench
