// The main road: tasks while there are stars for them, and then the next level.

#include <fmt/format.h>

#include "core/tuning.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "driver/bot/bot.h"
#include "driver/inspect.h"
#include "driver/journey/moves.h"
#include "level/engine/i_main_restaurant.h"
#include "lobby/reference_holder.h"
#include "lobby/todo/open_tasks.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace vantorel::driver {
namespace {

/// Long enough for a popup that opens by itself to come first.
constexpr float kLookAroundSeconds = 0.8f;

/// The number of the first slot whose task the player can pay for, or 0.
int AffordableSlot() {
    if (!ReferenceHolder::instance()) return 0;
    for (int slot = 1; const RoomTask& task : OpenTasks()) {
        if (task.starRequire <= Global<Wallet>().TotalStar()) return slot;
        ++slot;
    }
    return 0;
}

bool TapInQuietLobby(Driver& driver, std::string_view name) {
    if (!TapPointOf(name)) return false;
    driver.Wait(kLookAroundSeconds);
    TryTap(driver, name);
    return true;
}

bool DoTask(Driver& driver) {
    if (IMainRestaurant::instance()) return false;
    const int slot = AffordableSlot();
    if (slot == 0) return false;
    return TryTap(driver, fmt::format("Task{}/Do", slot)) || TryTap(driver, "ToDosTab") ||
           TapInQuietLobby(driver, "TopMenu/Tablet");
}

bool OpenNextLevel(Driver& driver) {
    if (TapPointOf("TopMenu/Jobs") && Global<Lives>().Count() == 0) {
        // A player would come back later.
        platform::Simulated<platform::FixedClock, platform::Clock>().Advance(Tuning::SecondsForNewLife);
        Global<Lives>().RefreshHeart();
    }
    return TryTap(driver, "Play") || TryTap(driver, "CookNow") || TapInQuietLobby(driver, "TopMenu/Jobs");
}

bool Cook(Driver& driver) {
    const Ref<IMainRestaurant> level = IMainRestaurant::instance();
    if (!level || level->State() != GameplayState::BaseGameplay) return false;
    // A popup has paused the level, and another move must close it.
    if (level->PauseState() == RestaurantPausable::All) return false;
    // Something that has to be closed first covers the kitchen.
    if (level->PauseState() == RestaurantPausable::All) return false;
    CookOneStep(driver);
    return true;
}

const Move kDoTask{Turn::Errand, "do a task", DoTask};
const Move kCook{Turn::Level, "cook", Cook};
const Move kOpenNextLevel{Turn::Level, "open the next level", OpenNextLevel};

}  // namespace
}  // namespace vantorel::driver
