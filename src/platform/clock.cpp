#include "platform/clock.h"

#include <ctime>

namespace platform {

using namespace std::chrono;

LocalTime Clock::ToLocal(UtcTime time) const {
    return LocalTime(time.time_since_epoch() + UtcOffset(time));
}

UtcTime Clock::ToUtc(LocalTime time) const {
    // The offset depends on the answer. The second look-up settles it next to a change of daylight saving.
    const UtcTime asIfUtc(time.time_since_epoch());
    return asIfUtc - UtcOffset(asIfUtc - UtcOffset(asIfUtc));
}

UtcTime SystemClock::UtcNow() const {
    return floor<microseconds>(system_clock::now());
}

seconds SystemClock::UtcOffset(UtcTime at) const {
    const std::time_t stamp = floor<seconds>(at).time_since_epoch().count();
    std::tm parts{};
    return seconds(localtime_r(&stamp, &parts) ? parts.tm_gmtoff : 0);
}

void FixedClock::Advance(double seconds) {
    now += round<microseconds>(duration<double>(seconds));
}

}  // namespace platform
