#pragma once

#include <chrono>

namespace platform {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The device's wall clock and time zone. The player can set both, so time may jump either way.
class Clock {
public:
    virtual ~Clock() = default;
    virtual UtcTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;

    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
    LocalTime ToLocal(UtcTime time) const;
    UtcTime ToUtc(LocalTime time) const;
};

class SystemClock : public Clock {
public:
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset(UtcTime at) const override;
};

/// The clock of a repeatable run: it moves only with the frames and when it is told to.
class FixedClock : public Clock {
public:
    explicit FixedClock(UtcTime start) : now(start) {}
    UtcTime UtcNow() const override { return now; }
    std::chrono::seconds UtcOffset(UtcTime) const override { return offset; }

    /// A negative amount sets the clock back.
    void Advance(double seconds);
    void Set(UtcTime time) { now = time; }
    void SetUtcOffset(std::chrono::seconds value) { offset = value; }

private:
    UtcTime now;
    std::chrono::seconds offset{0};
};

}  // namespace platform
