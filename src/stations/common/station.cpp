/*
 * Builds the keys under which a station's purchases, upgrades and timers are stored, and reads
 * them back. The cook time depends on the upgrade level, which picks the row of the timer table.
 */
#include "stations/common/station.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/model/app_model.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"

namespace vantorel {
namespace {

std::string_view NameOf(TimerType type) {
    return type == TimerType::Green ? "Green" : "Red";
}

bool IsSet(const std::string& flagKey) {
    return GPrefs::GetInt(flagKey) == 1;
}

}  // namespace

std::string TimerWordOf(std::string_view name) {
    // Without an underscore, npos + 1 wraps to 0 and the whole name is kept. "Fish_Pan_2" becomes
    // "Pan_2", then "Pan_", "Pan" and at last "Pan_"; "Fish_Pan2" ends the same.
    std::string_view kind = name.substr(name.find('_') + 1);
    kind = kind.substr(0, kind.find_last_not_of("0123456789") + 1);
    if (kind.ends_with('_')) kind.remove_suffix(1);
    return std::string(kind) + "_";
}

std::string Station::Key(std::string_view suffix) const {
    return fmt::format("{}{}{}", kitchen.savePrefix, name, suffix);
}

std::string Station::UpgradeKey(TimerType type) const {
    // Unlike Key, this leaves out the kitchen's prefix, so stations of the same name share one
    // value.
    return (type == TimerType::Green ? SaveKeys::Upgrade_GreenTimer : SaveKeys::Upgrade_RedTimer) + name;
}

std::string Station::AutomaticKey() const {
    return SaveKeys::Upgrade_Automatic + name;
}

std::string Station::TimerKey(int level, TimerType type) const {
    std::string key = fmt::format("{}{}{}_Timer", kitchen.timerPrefix, timerWord, NameOf(type));
    // Level 0 has no suffix, as in "Fish_Pan_Green_Timer"; level 2 ends in "_2", and so does level
    // 5.
    if (level > 0) {
        key += fmt::format("_{}", std::min(level, kTopUpgradeLevel));
    }
    return key;
}

bool Station::IsBought(std::string_view suffix) const {
    return IsSet(Key(suffix));
}

bool Station::IsAutomatic() const {
    return IsSet(AutomaticKey());
}

int Station::UpgradeLevel() const {
    const int saved = std::clamp(GPrefs::GetInt(UpgradeKey()), 0, kTopUpgradeLevel);
    const bool rewarded = kitchen.hasRewardedUpgrades && !GPrefs::IsPanTimerFinished(name);
    // A saved level of 1 becomes 2 during a reward, while 2 stays 2.
    return std::min(saved + (rewarded ? 1 : 0), kTopUpgradeLevel);
}

float Station::CookTime(int level) const {
    try {
        return FloatCell(Global<AppModel>().RestaurantCSV.ElementTimerData.Data, TimerKey(level));
    } catch (const FormatError& error) {
        LogError("No cook time for {}: {}", name, error.what());
        return 0;
    }
}

}  // namespace vantorel
