#include "stations/common/station.h"

#include <fmt/format.h>

#include <algorithm>

namespace vantorel {
namespace {

/// Upgrade keys carry the first restaurant's name in every restaurant.
constexpr std::string_view kUpgradePrefix = "Burger_Upgrade_";

std::string_view NameOf(TimerType type) {
    return type == TimerType::Green ? "Green" : "Red";
}

}  // namespace

std::string Station::Key(std::string_view suffix) const {
    return fmt::format("{}{}{}", kitchen.savePrefix, name, suffix);
}

std::string Station::UpgradeKey(TimerType type) const {
    return fmt::format("{}{}Timer{}", kUpgradePrefix, NameOf(type), name);
}

std::string Station::AutomaticKey() const {
    return fmt::format("{}Automatic{}", kUpgradePrefix, name);
}

std::string Station::RewardedTimerKey() const {
    return fmt::format("{}_rewardedTimer", name);
}

std::string Station::TimerKey(int level, TimerType type) const {
    std::string key = fmt::format("{}{}{}_Timer", kitchen.timerPrefix, timerWord, NameOf(type));
    if (level > 0) {
        key += fmt::format("_{}", std::min(level, kTopUpgradeLevel));
    }
    return key;
}

}  // namespace vantorel
