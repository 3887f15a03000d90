#pragma once

#include <optional>
#include <string>

#include "core/events/game_event.h"
#include "core/save/date_time_provider.h"

namespace vantorel {

/// The player's progress through this week's weekend deal, saved under "WeekendDealState".
struct WeekendDealsState {
    /// The end of the week that the state belongs to, Sunday 23:59:59; the deal closes then.
    DateTime lastWeekendDate{};
    /// Every step of the week's deal is finished.
    bool claimed = false;
    int stepNumber = 1;
    /// The next card of the step, from 0.
    int packNumber = 0;

    static WeekendDealsState CreateDefault(DateTime currentDate, std::chrono::weekday firstDayOfWeek);
    std::string ToJson() const;
    /// Throws FormatError.
    static WeekendDealsState FromJson(std::string_view json);
    std::string ToString() const;
};

struct WeekendDealUpdateEventData {
    bool WeekenDealsActive = false;
    TimeSpan TimeLeft{};
};

/// Each second while the deal is open, and once when it closes.
struct WeekendDealsUpdatedEvent : GameEvent<WeekendDealUpdateEventData> {};

/// Opens the weekend deal for the last 48 hours of each week, Monday to Sunday, and keeps the week's progress.
/// Reached as Global<WeekendDealsService>().
class WeekendDealsService final : public Owner {
public:
    static constexpr std::string_view WeekendDealStateGPrefsKey = "WeekendDealState";
    static constexpr auto kOpenHours = std::chrono::hours(48);

    /// Only the first call counts.
    void Init(const IDateTimeProvider& dateTimeProvider);
    /// Reads the saved state again; a damaged one is kept aside and the current week starts afresh.
    void RestoreState();

    bool IsActive() const { return isActive; }
    /// Zero while closed.
    TimeSpan TimeLeft() const;
    int GetStepNumber() const { return state.stepNumber; }
    int GetPackNumber() const { return state.packNumber; }
    bool IsClaimed() const { return state.claimed; }
    const WeekendDealsState& State() const { return state; }
    // Each saves.
    void SetStepNumber(int step);
    void SetPackNumber(int pack);
    void SetClaimed();
    void Save() const;

    /// About once a second.
    void Update();

    static std::chrono::weekday GetFirstDayOfWeek() { return std::chrono::Monday; }

private:
    bool IsOpenNow(DateTime now) const;

    const IDateTimeProvider* dateTimeProvider = nullptr;
    WeekendDealsState state;
    bool isActive = false;
    bool inited = false;
};

}  // namespace vantorel
