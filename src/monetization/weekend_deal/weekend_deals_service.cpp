/*
 * Keeps the week's progress in the weekend deal and tells listeners whether it is open and for how
 * long. Init loads the state and subscribes; from then on each timer tick runs Update, which
 * replaces the state of a past week and sends the update event. isActive is the answer found by
 * the last load or tick, while the setters change the record and save it at once.
 */
#include "monetization/weekend_deal/weekend_deals_service.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/events/core_events.h"
#include "core/save/date_time_json.h"
#include "core/save/gprefs.h"
#include "core/save/saved_record.h"
#include "core/text/json_number.h"

namespace vantorel {

WeekendDealsState WeekendDealsState::CreateDefault(DateTime currentDate, std::chrono::weekday firstDayOfWeek) {
    return {.lastWeekendDate = DatesUtility::GetWeekEndDateTime(currentDate, firstDayOfWeek)};
}

std::string WeekendDealsState::ToJson() const {
    nlohmann::ordered_json json;
    json["lastWeekendDate"] = JsonDateTime::ToNode<nlohmann::ordered_json>(lastWeekendDate);
    json["claimed"] = claimed;
    json["stepNumber"] = stepNumber;
    json["packNumber"] = packNumber;
    return json.dump();
}

WeekendDealsState WeekendDealsState::FromJson(std::string_view text) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        const auto date = JsonDateTime::FromNode(json.at("lastWeekendDate"));
        if (!date) throw FormatError("an unreadable date");
        WeekendDealsState state{.lastWeekendDate = *date,
                                .claimed = json.at("claimed").get<bool>(),
                                .stepNumber = JsonWhole(json.at("stepNumber"), "the step"),
                                .packNumber = JsonWhole(json.at("packNumber"), "the pack")};
        // A pack number past the last card is accepted, since that is what is saved once all steps
        // are done.
        if (state.stepNumber < 1 || state.packNumber < 0) throw FormatError("an impossible step");
        return state;
    } catch (const FormatError&) {
        // Passes on unchanged; the handler below turns the library's errors, such as a missing
        // field or a wrong type, into the same FormatError with their message.
        throw;
    } catch (const std::exception& error) {
        throw FormatError(error.what());
    }
}

std::string WeekendDealsState::ToString() const {
    return fmt::format("End date = {0}. Claimed {1}. Step = {2} Pack = {3}", GeneralText(lastWeekendDate), claimed,
                       stepNumber, packNumber);
}

void WeekendDealsService::Init(const IDateTimeProvider& provider) {
    // A second call does nothing, which keeps the subscriptions from doubling.
    if (inited) return;
    // Only the address is kept, so the provider must outlive the service's use of it. RestoreState
    // reads the clock through it and has to come after.
    dateTimeProvider = &provider;
    RestoreState();
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(this, [this] { Update(); });
    GetEvent<SaveRestoredEvent>().Subscribe(this, [this] { RestoreState(); });
    inited = true;
}

void WeekendDealsService::RestoreState() {
    const DateTime now = dateTimeProvider->GetCurrentDateTime();
    const std::optional<WeekendDealsState> restored =
        ReadSaved<WeekendDealsState>(WeekendDealStateGPrefsKey, "this week's weekend deal");
    // Another week's state gives way to this week's, which is saved only when a step changes. A clock set back
    // must not leave the deal closed until the week that the state came from.
    const WeekendDealsState current = WeekendDealsState::CreateDefault(now, GetFirstDayOfWeek());
    state = restored && restored->lastWeekendDate == current.lastWeekendDate ? *restored : current;
    isActive = IsOpenNow(now);
}

bool WeekendDealsService::IsOpenNow(DateTime now) const {
    // The deal is open for the last kOpenHours of the week, with both ends left out: at a span of
    // exactly zero it is already closed.
    const TimeSpan span = state.lastWeekendDate - now;
    return !state.claimed && span > TimeSpan::zero() && span < kOpenHours;
}

void WeekendDealsService::Update() {
    if (!inited) return;
    const DateTime now = dateTimeProvider->GetCurrentDateTime();
    if (state.lastWeekendDate < now) state = WeekendDealsState::CreateDefault(now, GetFirstDayOfWeek());
    const bool open = IsOpenNow(now);
    // Listeners hear each tick while the deal is open and one more when it closes, which lets them
    // hide what they show; after that nothing is sent.
    if (!open && !isActive) return;
    isActive = open;
    GetEvent<WeekendDealsUpdatedEvent>().InvokeForGlobal({isActive, TimeLeft()});
}

TimeSpan WeekendDealsService::TimeLeft() const {
    // The flag dates from the last tick or load, but the time is read from the clock now, so it
    // also runs down between ticks.
    if (!isActive) return TimeSpan::zero();
    return state.lastWeekendDate - dateTimeProvider->GetCurrentDateTime();
}

void WeekendDealsService::SetStepNumber(int step) {
    state.stepNumber = step;
    Save();
}

void WeekendDealsService::SetPackNumber(int pack) {
    state.packNumber = pack;
    Save();
}

void WeekendDealsService::SetClaimed() {
    // Leaves isActive alone: the next Update finds the deal closed and sends the event that hides
    // the lobby button.
    state.claimed = true;
    Save();
}

void WeekendDealsService::Save() const {
    GPrefs::SetString(WeekendDealStateGPrefsKey, state.ToJson());
}

}  // namespace vantorel
