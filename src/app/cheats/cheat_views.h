#pragma once

// Developer views that show stored values and change nothing.

#include <array>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel::cheat_views {

inline constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                              "Thursday", "Friday", "Saturday"};

/// The index of the restaurant of the restaurants table whose range of won levels, both ends included, holds
/// `total`; past the last one, the last.
int RestaurantOfTotal(int total);
/// "Week starts on Monday Weekend: Saturday-Sunday" for day 1, counted from Sunday.
std::string WeekendText(int firstDay);

/// A restaurant's stored level, which the arrows move among the restaurants and the bar along its levels.
void AddRestaurantProgress(Object& parent, Vec2 size);
/// Which days would be the weekend for a first day of the week; the weekend deal always counts from Monday.
void AddWeekendSettings(Object& parent, Vec2 size);
/// An hour value from -73 to 0.
void AddLastActivity(Object& parent, Vec2 size);

}  // namespace vantorel::cheat_views
