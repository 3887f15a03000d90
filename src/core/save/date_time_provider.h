#pragma once

#include "core/save/date_time.h"

namespace vantorel {

/// The clock of the timed offers and events, so that they all agree on what time it is.
class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;
    virtual DateTime GetCurrentDateTime() const = 0;
    /// Midnight at the start of today.
    virtual DateTime GetCurrentDate() const = 0;
};

/// The device's local clock. Reached as Global<DateTimeProvider>().
class DateTimeProvider final : public IDateTimeProvider {
public:
    DateTime GetCurrentDateTime() const override { return Now(); }
    DateTime GetCurrentDate() const override { return Today(); }
};

}  // namespace vantorel
