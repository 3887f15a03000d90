/*
 * Measures the current run and counts the days of return. Awake settles the day count and sets
 * timers for the minute reports; Start then zeroes the stored total and has it updated at a fixed
 * period. Each update adds the time since a stored stamp and moves the stamp on, so total and
 * stamp are always written together.
 */
#include "core/wallet/play_time.h"

#include <algorithm>

#include "core/analytics/agreement_state.h"
#include "core/analytics/analytics.h"
#include "core/events/core_events.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/save/saved_time.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"

namespace vantorel {
namespace {

using namespace AllAnalyticsEvents;

constexpr auto kFirstOpeningKey = "FirstTimeGameOpened";
constexpr float kUpdateSeconds = 20;

// A threshold, in minutes for kMinutesPlayed and in counted days for kDaysReturned, with the event
// to send there.
struct Milestone {
    int at;
    std::string_view event;
};

constexpr Milestone kMinutesPlayed[] = {{15, session_15_minutes}, {30, session_30_minutes}, {45, session_45_minutes},
                                        {60, session_60_minutes}, {75, session_75_minutes}, {90, session_90_minutes}};
constexpr Milestone kDaysReturned[] = {
    {1, retention_day1}, {3, retention_day3}, {5, retention_day5}, {7, retention_day7}, {14, retention_day14}};

void StoreGameTime(TimeSpan total) {
    GPrefs::SetString(SaveKeys::TotalGameTime, TimeSpanText(total));
    GPrefs::SetString(SaveKeys::GameTime_Timer, InvariantText(Now()));
}

// Adds the time since the last stamp: a total of 40 seconds, stamped 12:00:00 and updated at
// 12:00:20.7, becomes 60 seconds. If the clock was set back, nothing is added; if the stamp or the
// total can't be read, the total restarts at zero.
void UpdateTotalGameTime() {
    const auto stamp = GPrefs::FindDateTime(SaveKeys::GameTime_Timer);
    const auto total = TryParseTimeSpan(GPrefs::GetString(SaveKeys::TotalGameTime));
    // The stamp has whole seconds, so now is cut to them too: otherwise each update would add a fraction too much.
    const DateTime now = std::chrono::floor<std::chrono::seconds>(Now());
    StoreGameTime(stamp && total ? *total + std::max(now - *stamp, TimeSpan::zero()) : TimeSpan::zero());
}

DateTime LastOpenDate() {
    const std::string text = GPrefs::GetString(SaveKeys::Retention_LastOpenDate);
    if (const auto date = TryParseDateTime(text)) return DateOf(*date);
    if (!text.empty()) LogError("Failed to parse {} to Date", text);
    // Stored, or no later day would ever count.
    GPrefs::SetString(SaveKeys::Retention_LastOpenDate, InvariantText(Today()));
    return Today();
}

/// Counts the later calendar days on which the game was started, not the days since the first start.
void CalculateRetentionDays() {
    // The first start only records its day, as there is no earlier one to return from.
    if (GPrefs::GetBool(kFirstOpeningKey, true)) {
        GPrefs::SetString(SaveKeys::Retention_LastOpenDate, InvariantText(Today()));
        GPrefs::SetBool(kFirstOpeningKey, false);
        return;
    }
    // A second start on the same day doesn't count, nor does one while the stored date lies ahead
    // of the clock.
    if (LastOpenDate() >= Today()) return;
    const int days = CountUp(SaveKeys::RetentionValue);
    GPrefs::SetString(SaveKeys::Retention_LastOpenDate, InvariantText(Today()));
    for (const Milestone& milestone : kDaysReturned) {
        // Compared for equality, so a count that has gone past a milestone doesn't report it
        // again.
        if (milestone.at == days) FirebaseManager::SendIfAgreed(milestone.event);
    }
}

}  // namespace

DateTime PlayTime::LastActivity() {
    return SavedTime::Get(SaveKeys::LastGameClosedTime);
}

void PlayTime::SetLastActivity(DateTime time) {
    SavedTime::Set(SaveKeys::LastGameClosedTime, time);
}

void PlayTime::Awake() {
    CalculateRetentionDays();
    // The days above are counted with or without the agreement; the minute timers are set only if
    // it is already accepted here.
    if (!AgreementStateHolder::IsAgreementAccepted()) return;
    for (const Milestone& milestone : kMinutesPlayed) {
        After(this, static_cast<float>(milestone.at * 60),
              [milestone] { FirebaseManager::SendIfAgreed(milestone.event); });
    }
}

void PlayTime::Start() {
    // The total belongs to one run, so what the last run left is cleared before the first update.
    StoreGameTime(TimeSpan::zero());
    Every(this, kUpdateSeconds, kUpdateSeconds, UpdateTotalGameTime);
    // A restored store holds the stamp of another device's run.
    GetEvent<SaveRestoredEvent>().Subscribe(this, [] { StoreGameTime(TimeSpan::zero()); });
}

void PlayTime::OnFocus(bool hasFocus) {
    if (!hasFocus) GPrefs::SetDateTime(SaveKeys::LastGamePausedTime, Now());
}

void PlayTime::OnQuit() {
    SetLastActivity(Now());
}

}  // namespace vantorel
