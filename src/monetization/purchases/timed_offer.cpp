#include "monetization/purchases/timed_offer.h"

#include <algorithm>

#include "core/save/gprefs.h"

namespace vantorel {

void TimedOffer::StartOnce(double days) const {
    if (!GPrefs::HasKey(endKey)) GPrefs::SetDateTime(endKey, Now() + FromHours(days * 24));
}

TimeSpan TimedOffer::TimeLeft() const {
    const DateTime now = Now();
    return std::max(GPrefs::GetDateTime(endKey, now), now) - now;
}

}  // namespace vantorel
