#pragma once

// Developer views that show stored values and change nothing.

#include <array>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// A restaurant's stored level, which the arrows move among the restaurants and the bar along its levels. Saving
/// it would do nothing, so it has no save button.
namespace ChangeRestaurantCheat {
/// The index of the restaurant of the restaurants table whose range of won levels, both ends included, holds
/// `total`; past the last one, the last.
int RestaurantOfTotal(int total);
/// The levels of the table's first `index` restaurants.
int GetLevelsBeforeRestaurant(int index);
void Add(Object& parent, Vec2 size);
}  // namespace ChangeRestaurantCheat

/// Which days would be the weekend for a first day of the week; the weekend deal always counts from Monday.
namespace WeekendSettingsCheat {
inline constexpr int DaysInWeek = 7;
/// Read, never written.
inline constexpr std::string_view prefsKey = "FirstDayOfWeek";
/// Counted from Sunday.
inline constexpr std::array<std::string_view, DaysInWeek> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                       "Thursday", "Friday", "Saturday"};
/// "Week starts on Monday Weekend: Saturday-Sunday" for day 1.
std::string WeekendText(int firstDay);
void Add(Object& parent, Vec2 size);
}  // namespace WeekendSettingsCheat

/// An hour value from -73 to 0.
namespace LastIngameActivityCheat {
void Add(Object& parent, Vec2 size);
}  // namespace LastIngameActivityCheat

}  // namespace vantorel
