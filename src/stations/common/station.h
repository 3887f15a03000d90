#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/spot_rule.h"
#include "core/text/named_enum.h"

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
    std::string name;       ///< The enumerator's name, as it appears in keys.
    std::string timerWord;  ///< Stations of one kind share their rows of the timer table.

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
/// Suffixes of the flags that open an oven's second and third slot.
inline constexpr std::string_view kSpot2 = "Spot2";
inline constexpr std::string_view kSpot3 = "Spot3";

/// The timer table, and the equipment's pictures, stop changing at this upgrade level.
inline constexpr int kTopUpgradeLevel = 2;

/// The timer word of equipment named "<Kitchen>_<Kind>", or, for one of several alike, "<Kitchen>_<Kind>_<n>" or
/// "<Kitchen>_<Kind><n>": "<Kind>_".
std::string TimerWordOf(std::string_view name);

/// The station of a kitchen whose equipment is named as `TimerWordOf` reads it.
template <class Item>
Station NamedStation(const KitchenKeys& kitchen, Item item) {
    std::string name = EnumName(item);
    std::string word = TimerWordOf(name);
    return {kitchen, std::move(name), std::move(word)};
}

// The rules below take a kitchen's equipment enumeration, whose `StationOf` gives each station.

/// The keys that buying each of the stations sets, in order.
template <class Item>
std::vector<std::string> KeysOf(std::initializer_list<Item> stations) {
    std::vector<std::string> keys;
    for (const Item item : stations) keys.push_back(StationOf(item).Key());
    return keys;
}

/// A list of `atFirst` spots and one more for each station bought, each later spot a station of its own, as most pans
/// and plates are.
template <class Item>
SpotRulePtr FlagsOf(std::string list, std::initializer_list<Item> stations, int atFirst = 1) {
    return SpotFlags({std::move(list), KeysOf(stations), atFirst});
}

/// The flags that a machine's upgrades set for its second and third spot: a drink machine's cups by default.
template <class Item>
std::vector<std::string> UpgradeFlagsOf(Item machine, std::string_view second = kGlass2,
                                        std::string_view third = kGlass3) {
    const Station station = StationOf(machine);
    return {station.Key(second), station.Key(third)};
}

/// A machine's list: one spot, and a second and a third as its upgrades set their flags.
template <class Item>
SpotRulePtr MachineSpots(std::string list, Item machine, std::string_view second = kGlass2,
                         std::string_view third = kGlass3) {
    return SpotFlags({std::move(list), UpgradeFlagsOf(machine, second, third)});
}

}  // namespace vantorel
