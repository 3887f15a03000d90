#pragma once

#include <string>
#include <string_view>

#include "core/model/spot_rule.h"

namespace vantorel {

/// The two columns of the station timer table: cook time and burn time.
enum class TimerType { Green, Red };

/// What the keys of one restaurant's stations begin with.
struct KitchenKeys {
    std::string_view savePrefix;   ///< In the save store, e.g. "FishRestaurant_".
    std::string_view timerPrefix;  ///< In the timer table, e.g. "Fish_".
    bool hasRewardedUpgrades = false;
};

/// A piece of equipment that the shop sells or upgrades. The shop writes the keys built here and
/// the kitchens read them. `StationOf(item)` gives one for each restaurant's enumeration.
struct Station {
    KitchenKeys kitchen;
    std::string name;            ///< The enumerator's name, as it appears in keys.
    std::string_view timerWord;  ///< Stations of one kind share their rows of the timer table.

    /// Holds 1 once bought; with a suffix ("Glass2", "OvenSpot"), a flag or count of its spots.
    std::string Key(std::string_view suffix = {}) const;
    /// Holds the upgrade level, 0 for none.
    std::string UpgradeKey(TimerType type = TimerType::Green) const;
    /// Holds 1 when the station works by itself.
    std::string AutomaticKey() const;
    /// The row of the timer table for an upgrade level.
    std::string TimerKey(int level, TimerType type = TimerType::Green) const;

    bool IsBought(std::string_view suffix = {}) const;
    bool IsAutomatic() const;
    /// The saved level, and one more while a rewarded upgrade runs; 0 to `kTopUpgradeLevel`.
    int UpgradeLevel() const;
    /// Seconds, from the current restaurant's timer table. A row that is missing or no number is logged and gives 0.
    float CookTime(int level) const;
    float CookTime() const { return CookTime(UpgradeLevel()); }
};

/// Suffixes of the flags that open a drink machine's second and third cup.
inline constexpr std::string_view kGlass2 = "Glass2";
inline constexpr std::string_view kGlass3 = "Glass3";

/// The timer table, and the equipment's pictures, stop changing at this upgrade level.
inline constexpr int kTopUpgradeLevel = 2;

/// A list whose second and third spots are each bought by a station of their own, as most pans, plates and cups are.
/// `Item` is a kitchen's equipment enumeration, whose `StationOf` gives the station.
template <class Item>
SpotRulePtr SecondAndThird(std::string list, Item second, Item third) {
    return SpotFlags({std::move(list), {StationOf(second).Key(), StationOf(third).Key()}});
}

}  // namespace vantorel
