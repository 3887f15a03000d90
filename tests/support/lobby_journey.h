#pragma once

#include <fmt/core.h>

#include <deque>

#include "core/events/game_event.h"
#include "core/save/save_keys.h"
#include "core/wallet/wallet.h"
#include "engine/runtime/runtime.h"
#include "support/journey.h"

namespace vantorel {

/// A player who is past the prologue, the lessons and the offers that open by themselves.
class Lobby : public Journey {
protected:
    Lobby() {
        Set("firstTimeingameforhearts", "1");
        Set(SaveKeys::ConstantHearts, "5");
        Set("NoAdsShown", "1");
        QuietLiveEvents();
        // The welcome deal was missed, and the next one waits until 2100.
        Set("PurhaseDeals",
            R"({"state":2,"packId":"welcomepack","currentPackTimeoutTime":{"value":0},)"
            R"("ignoreCompletedLevelsTill":{"value":157469184000000000},"currentPackState":2,"maxCost":0,)"
            R"("levelCompletedAfterPackExpired":0})");
    }

    void SetTasksDone(std::string_view room, int count) {
        for (int task = 1; task <= count; ++task) Set(fmt::format("{}_T{}", room, task), "1");
    }

    /// Goes from the start of the game into the lobby, until `name` can be tapped.
    void Enter(std::string_view name = "TopMenu/Jobs") {
        Play(fmt::format("until Play; tap Play; until {}; wait 0.6", name));
    }

    void Tap(std::string_view name) { Play(fmt::format("until {0}; tap {0}; wait 0.7", name)); }

    template <class Event>
    const int& Count() {
        int& count = counts.emplace_back(0);
        GetEvent<Event>().Subscribe(&Runtime::Current(), [&count] { ++count; });
        return count;
    }

    static int Stars() { return Global<Wallet>().TotalStar(); }

    std::deque<int> counts;
};

}  // namespace vantorel
