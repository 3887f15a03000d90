/*
 * Keeps times as JSON texts, with reads that treat a damaged one differently: Find and Get leave
 * it in place, Take moves it aside.
 */
#include "core/save/saved_time.h"

#include "core/save/gprefs.h"
#include "core/save/saved_record.h"

namespace vantorel::SavedTime {

std::optional<DateTime> Find(std::string_view key) {
    return JsonDateTime::FromJson(GPrefs::GetString(key));
}

DateTime Get(std::string_view key, int defaultDaysOffset) {
    // The fallback is not stored, so with an offset of 1 a later call gives a later time.
    return Find(key).value_or(Now() + std::chrono::days(defaultDaysOffset));
}

std::optional<DateTime> Take(std::string_view key) {
    return ReadSaved(key, "what it timed", JsonDateTime::FromJson);
}

void Set(std::string_view key, DateTime time) {
    GPrefs::SetString(key, JsonDateTime::ToJson(time));
}

}  // namespace vantorel::SavedTime
