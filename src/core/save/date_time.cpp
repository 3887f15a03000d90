#include "core/save/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/save/json_node.h"
#include "core/text/parse.h"
#include "engine/runtime/global.h"
#include "platform/clock.h"

namespace vantorel {
namespace {

using namespace std::chrono;

// Every form in which a time is saved has a range, which its writer keeps to and its readers take whole, so that a
// clock at either end of the calendar never writes a time that the next start refuses.
constexpr sys_days kFileTimeEpoch = year(1601) / 1 / 1;
/// A JSON time counts from the start of 1601 in UTC to the last tick of 9999.
constexpr TimeSpan kLatestFileTime = sys_days(year(10000) / 1 / 1) - kFileTimeEpoch - TimeSpan(1);
/// The text forms have four digits for the year, and the ticks since year one go as far.
constexpr DateTime kFirstTextTime = local_days(year(1) / 1 / 1);
constexpr DateTime kLastTextTime = local_days(year(10000) / 1 / 1) - TimeSpan(1);
/// Ticks of 100 ns from the start of year 1 to the start of 1970.
constexpr std::int64_t kTicksBefore1970 = 621'355'968'000'000'000;
constexpr size_t kFractionDigits = 7;

/// From one to `maxDigits` digits and nothing else.
std::optional<int> Digits(std::string_view text, size_t maxDigits) {
    if (text.size() > maxDigits || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return TryParseInt(text);
}

std::optional<DateTime> ReadDate(std::string_view text) {
    const auto parts = Split(text, "/.-");
    if (parts.size() != 3 || parts[2].size() != 4) return std::nullopt;
    const auto m = Digits(parts[0], 2);
    const auto d = Digits(parts[1], 2);
    const auto y = Digits(parts[2], 4);
    if (!m || !d || !y || !(year(*y) / *m / *d).ok()) return std::nullopt;
    return MakeDateTime(*y, *m, *d);
}

/// "h:m:s" on the 24-hour clock.
std::optional<TimeSpan> ReadClock(std::string_view text) {
    const auto parts = Split(text, ":");
    if (parts.size() != 3) return std::nullopt;
    const auto h = Digits(parts[0], 2);
    const auto m = Digits(parts[1], 2);
    const auto s = Digits(parts[2], 2);
    if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
    return hours(*h) + minutes(*m) + seconds(*s);
}

std::optional<TimeSpan> ReadTwelveHourClock(std::string_view text, std::string_view half) {
    const auto clock = ReadClock(text);
    const bool afternoon = EqualsIgnoreCase(half, "PM");
    if (!clock || *clock >= 13h || (!afternoon && !EqualsIgnoreCase(half, "AM"))) return std::nullopt;
    return *clock % 12h + (afternoon ? 12h : 0h);
}

std::optional<DateTime> Join(std::optional<DateTime> date, std::optional<TimeSpan> clock) {
    return date && clock ? std::optional(*date + *clock) : std::nullopt;
}

DateTime WithinTextRange(DateTime time) {
    return std::clamp(time, kFirstTextTime, kLastTextTime);
}

/// The fields of the time that a text form writes.
struct Fields {
    explicit Fields(DateTime shown) : date(floor<days>(shown)), clock(floor<seconds>(shown - DateOf(shown))) {}

    int Year() const { return static_cast<int>(date.year()); }
    unsigned Month() const { return static_cast<unsigned>(date.month()); }
    unsigned Day() const { return static_cast<unsigned>(date.day()); }

    year_month_day date;
    hh_mm_ss<seconds> clock;
};

}  // namespace

DateTime Now() {
    return Global<platform::Clock>().LocalNow();
}

DateTime Today() {
    return DateOf(Now());
}

std::int64_t UnixTimeNow() {
    return floor<seconds>(Global<platform::Clock>().UtcNow()).time_since_epoch().count();
}

DateTime DateOf(DateTime time) {
    return floor<days>(time);
}

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    return local_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
}

TimeSpan FromSeconds(double seconds) {
    // A length from a table may be any number, and one beyond the ticks' range has no defined conversion. Ten thousand
    // years is longer than any calendar date is apart from another, and leaves room to add it to one.
    constexpr double kLongest = 10'000 * 365.25 * 86'400;
    return round<TimeSpan>(duration<double>(std::isnan(seconds) ? 0 : std::clamp(seconds, -kLongest, kLongest)));
}

TimeSpan FromMinutes(double minutes) {
    return FromSeconds(minutes * 60);
}

TimeSpan FromHours(double hours) {
    return FromSeconds(hours * 3600);
}

double TotalSeconds(TimeSpan span) {
    return span / 1.0s;
}

double TotalMinutes(TimeSpan span) {
    return span / 1.0min;
}

double TotalHours(TimeSpan span) {
    return span / 1.0h;
}

std::string GeneralText(DateTime time) {
    const Fields f(WithinTextRange(time));
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", f.Month(), f.Day(), f.Year(), make12(f.clock.hours()).count(),
                       f.clock.minutes().count(), f.clock.seconds().count(), is_pm(f.clock.hours()) ? "PM" : "AM");
}

std::string InvariantText(DateTime time) {
    const Fields f(WithinTextRange(time));
    return fmt::format("{:02}/{:02}/{:04} {}", f.Month(), f.Day(), f.Year(), TimeSpanText(f.clock.to_duration()));
}

std::optional<DateTime> TryParseDateTime(std::string_view text) {
    const auto words = Split(Trim(text), " ");
    if (words.size() == 1) return ReadDate(words[0]);
    if (words.size() == 2 && words[1].find(':') == std::string_view::npos) {
        return Join(Today(), ReadTwelveHourClock(words[0], words[1]));
    }
    if (words.size() == 2) return Join(ReadDate(words[0]), ReadClock(words[1]));
    if (words.size() == 3) return Join(ReadDate(words[0]), ReadTwelveHourClock(words[1], words[2]));
    return std::nullopt;
}

std::string TimeSpanText(TimeSpan span) {
    std::string text = span < 0s ? "-" : "";
    span = abs(span);
    if (span >= days(1)) text += fmt::format("{}.", span / days(1));
    text += fmt::format("{:02}:{:02}:{:02}", span / 1h % 24, span / 1min % 60, span / 1s % 60);
    if (span % 1s != 0s) text += fmt::format(".{:0{}}", (span % 1s).count(), kFractionDigits);
    return text;
}

std::optional<TimeSpan> TryParseTimeSpan(std::string_view text) {
    const int sign = text.starts_with('-') ? -1 : 1;
    auto parts = Split(text.substr(sign < 0 ? 1 : 0), ".");
    if (parts[0].find(':') != std::string::npos) parts.insert(parts.begin(), "0");
    if (parts.size() == 2) parts.emplace_back();
    if (parts.size() != 3 || parts[2].size() > kFractionDigits) return std::nullopt;
    parts[2].resize(kFractionDigits, '0');
    const auto wholeDays = Digits(parts[0], 6);
    const auto clock = ReadClock(parts[1]);
    const auto ticks = Digits(parts[2], kFractionDigits);
    if (!wholeDays || !clock || !ticks) return std::nullopt;
    return sign * (days(*wholeDays) + *clock + TimeSpan(*ticks));
}

std::string currentDateTimeString() {
    return GeneralText(Now());
}

std::int64_t TicksSinceYearOne(DateTime time) {
    return WithinTextRange(time).time_since_epoch().count() + kTicksBefore1970;
}

DateTime FromTicksSinceYearOne(std::int64_t ticks) {
    return DateTime(TimeSpan(std::clamp(ticks, TicksSinceYearOne(kFirstTextTime), TicksSinceYearOne(kLastTextTime)) -
                             kTicksBefore1970));
}

std::int64_t JsonDateTime::Ticks(DateTime time) {
    const TimeSpan ticks = Global<platform::Clock>().ToUtc(floor<microseconds>(time)) - kFileTimeEpoch;
    return std::clamp(ticks, TimeSpan::zero(), kLatestFileTime).count();
}

std::optional<DateTime> JsonDateTime::FromTicks(long long count) {
    const TimeSpan ticks(count);
    if (ticks < 0s || ticks > kLatestFileTime) return std::nullopt;
    return Global<platform::Clock>().ToLocal(kFileTimeEpoch + floor<microseconds>(ticks));
}

std::string JsonDateTime::ToJson(DateTime time) {
    return fmt::format("{{\"value\":{}}}", Ticks(time));
}

std::optional<DateTime> JsonDateTime::FromJson(std::string_view json) try {
    return FromTicks(TryParseLong(ParseJsonText(json).TextOf("value")).value_or(-1));
} catch (const FormatError&) {
    return std::nullopt;
}

DateTime DatesUtility::GetWeekStartDateTime(DateTime dateWithinWeek, weekday firstDayOfWeek) {
    const local_days date = floor<days>(dateWithinWeek);
    return date - (weekday(date) - firstDayOfWeek);
}

DateTime DatesUtility::GetWeekEndDateTime(DateTime dateWithinWeek, weekday firstDayOfWeek) {
    return GetWeekStartDateTime(dateWithinWeek, firstDayOfWeek) + weeks(1) - 1s;
}

}  // namespace vantorel
