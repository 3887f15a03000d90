#include "monetization/purchases/timed_offer.h"

#include "core/save/gprefs.h"

namespace vantorel {

void TimedOffer::StartOnce(double days) const {
    constexpr double kSecondsPerDay = 24 * 3600;
    if (!GPrefs::HasKey(endKey)) GPrefs::SetString(endKey, GeneralText(Now() + FromSeconds(days * kSecondsPerDay)));
}

TimeSpan TimedOffer::TimeLeft() const {
    const DateTime now = Now();
    return std::max(GPrefs::GetDateTime(endKey, now), now) - now;
}

}  // namespace vantorel
