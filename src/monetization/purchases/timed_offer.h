#pragma once

#include <string_view>

#include "core/save/date_time.h"

namespace vantorel {

/// A period that runs once in a save, and whose end is stored under `endKey`.
struct TimedOffer {
    std::string_view endKey;

    /// Does nothing if it has been started before.
    void StartOnce(double days) const;
    /// Zero before the period and after it.
    TimeSpan TimeLeft() const;
    bool IsRunning() const { return TimeLeft() > TimeSpan::zero(); }
};

}  // namespace vantorel
