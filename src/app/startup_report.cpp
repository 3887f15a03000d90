/*
 * Times a start step by step, reports it to the log and to analytics, and counts the openings of
 * the app. Begin sets both marks; EndStep records the time since the last mark and moves it, while
 * SkipStep moves it without a record, so skipped time appears only in the total.
 */
#include "app/startup_report.h"

#include "core/analytics/agreement_state.h"
#include "core/analytics/analytics.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"

namespace vantorel {
namespace {

constexpr auto kOpenCountKey = "GameOpen";

platform::UtcTime UtcNow() {
    return Global<platform::Clock>().UtcNow();
}

std::int64_t MillisecondsSince(platform::UtcTime time) {
    return (UtcNow() - time) / std::chrono::milliseconds(1);
}

}  // namespace

void StartupTimes::Begin() {
    times.clear();
    start = stepStart = UtcNow();
}

void StartupTimes::EndStep(std::string key) {
    times.push_back({std::move(key), MillisecondsSince(stepStart)});
    SkipStep();
}

void StartupTimes::SkipStep() {
    stepStart = UtcNow();
}

void StartupTimes::SendAppLoaded() {
    const std::int64_t total = MillisecondsSince(start);
    // A line of the log is one line.
    Log("Load times:");
    for (const auto& step : times) Log("{}: {} ms", step.name, std::get<std::int64_t>(step.value));
    Log("---");
    Log("Total: {}", total);

    // Added after the log loop, so the total is not printed as a step. Begin removes it before
    // another attempt.
    times.push_back({"Value", total});
    FirebaseManager::SendEvent("app_loaded", times);
}

void SendAppOpenEvent() {
    if (!AgreementStateHolder::IsAgreementAccepted()) return;
    // The local time of the last run is reported as if it were UTC.
    const DateTime lastRun = GPrefs::GetDateTime(SaveKeys::GameTime_Timer, Now());
    const std::int64_t previous = lastRun.time_since_epoch() / std::chrono::seconds(1);
    // The first report sends 1 and stores 2 for the next. Openings before the agreement return
    // above and are not counted, and the sum stops at the largest int instead of overflowing.
    const int count = GPrefs::GetInt(kOpenCountKey, 1);
    FirebaseManager::SendIfAgreed(NewFirebaseEvents::app_open,
                                  {{"time", UnixTimeNow()}, {"count", count}, {"previous_open_time", previous}});
    GPrefs::SetInt(kOpenCountKey, AddSaturated(count, 1));
}

}  // namespace vantorel
