#pragma once

#include <optional>
#include <string_view>

#include "core/save/date_time.h"

// Times kept in the save store as JsonDateTime texts, under keys of the features that time something.
namespace vantorel::SavedTime {

/// The time under `key`, or none when it is absent or does not read.
std::optional<DateTime> Find(std::string_view key);
/// An absent or unreadable value gives now plus `defaultDaysOffset` days.
DateTime Get(std::string_view key, int defaultDaysOffset = 0);
/// The time kept under `key`, or none. One that does not read is logged, kept aside under the key followed by
/// ".damaged" and removed, so that what it timed starts afresh.
std::optional<DateTime> Take(std::string_view key);
void Set(std::string_view key, DateTime time);

}  // namespace vantorel::SavedTime
