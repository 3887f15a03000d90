#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace vantorel {

/// A length of time in ticks of 100 ns. Chrono durations convert to it: `Now() + std::chrono::minutes(30)`.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A local date and time, as the device's clock shows it.
using DateTime = std::chrono::local_time<TimeSpan>;

DateTime Now();
/// Midnight at the start of today.
DateTime Today();
/// Whole seconds since the start of 1970 in UTC.
std::int64_t UnixTimeNow();

/// Midnight at the start of that day.
DateTime DateOf(DateTime time);
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

TimeSpan FromSeconds(double seconds);
TimeSpan FromMinutes(double minutes);
TimeSpan FromHours(double hours);
double TotalSeconds(TimeSpan span);
double TotalMinutes(TimeSpan span);
double TotalHours(TimeSpan span);

/// "3/7/2026 9:05:03 PM": the form in which most times are saved. A time before year 1 or after 9999 is written as
/// the first or the last that the form holds, as are the other forms' times beyond their ranges.
std::string GeneralText(DateTime time);
/// "03/07/2026 21:05:03".
std::string InvariantText(DateTime time);
/// Reads either of the forms above, a date alone, or a 12-hour time alone, which means today.
std::optional<DateTime> TryParseDateTime(std::string_view text);

/// "01:02:03", or with days and fractions "2.01:02:03.5000000".
std::string TimeSpanText(TimeSpan span);
std::optional<TimeSpan> TryParseTimeSpan(std::string_view text);

/// Ticks of 100 ns from the start of year 1 to that local time: a form in which some times are saved as text. Its
/// range is that of the text forms, to which a count beyond it is read as the nearest end.
std::int64_t TicksSinceYearOne(DateTime time);
DateTime FromTicksSinceYearOne(std::int64_t ticks);

/// GeneralText(Now()).
std::string currentDateTimeString();

/// A time as `{"value":N}`, where N counts ticks since the start of 1601 in UTC. In a JSON document the time is a
/// node of that form (core/save/date_time_json.h); in the save store it is that text.
namespace JsonDateTime {
/// Ticks since the start of 1601 in UTC, up to the last of 9999.
std::int64_t Ticks(DateTime time);
/// The time of that count; none for one outside the years 1601 to 9999.
std::optional<DateTime> FromTicks(long long ticks);
std::string ToJson(DateTime time);
std::optional<DateTime> FromJson(std::string_view json);
}  // namespace JsonDateTime

namespace DatesUtility {
/// Midnight of the latest `firstDayOfWeek` on or before the date.
DateTime GetWeekStartDateTime(DateTime dateWithinWeek, std::chrono::weekday firstDayOfWeek);
/// 23:59:59 of the week's last day.
DateTime GetWeekEndDateTime(DateTime dateWithinWeek, std::chrono::weekday firstDayOfWeek);
}  // namespace DatesUtility

}  // namespace vantorel
