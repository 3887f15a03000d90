#pragma once

#include <string_view>

#include "core/hub/mono_singleton.h"

namespace vantorel {

/// Where a prize flies to when it is won: a counter in the lobby's top bar. The lobby provides it, and the features
/// below the lobby that show a prize landing ask it through `PrizeCounterFor`.
class IPrizeCounters : public SceneSingleton<IPrizeCounters> {
public:
    virtual ~IPrizeCounters() = default;

    /// The counter that a prize of that name flies to: "Coins", "Gems", "Stars", "Hearts" or "UnlimitedLives"; the
    /// Play button for anything else, such as a booster. Null while the lobby is not in front or the counter is hidden.
    virtual Ref<Object> CounterFor(std::string_view prize) const = 0;
};

/// The lobby's counter for that prize, as above; null without a lobby.
inline Ref<Object> PrizeCounterFor(std::string_view prize) {
    const Ref<IPrizeCounters> counters = IPrizeCounters::instance();
    return counters ? counters->CounterFor(prize) : Ref<Object>();
}

}  // namespace vantorel
