/*
 * Stores only the end time, so an expired offer still counts as started; 1.5 days ends after 36
 * hours.
 */
#include "monetization/purchases/timed_offer.h"

#include "core/save/gprefs.h"

namespace vantorel {

void TimedOffer::StartOnce(double days) const {
    if (!GPrefs::HasKey(endKey)) GPrefs::SetDateTime(endKey, Now() + FromHours(days * 24));
}

TimeSpan TimedOffer::TimeLeft() const {
    return GPrefs::TimeUntil(endKey);
}

}  // namespace vantorel
