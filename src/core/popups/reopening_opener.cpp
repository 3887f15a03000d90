#include "core/popups/reopening_opener.h"

#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/save/saved_time.h"
#include "core/text/parse.h"

namespace vantorel {

bool ReopeningPopupOpener::ShouldShowPopup() {
    // Read first, so that a damaged time is kept aside whatever the offer.
    const std::optional<DateTime> last = LastOpened();
    if (!HasOffer()) return false;
    if (!openedThisRun) return true;
    if (!last) return stamp == OpenedStamp::Ticks;
    return std::chrono::floor<std::chrono::minutes>(Now() - *last).count() > gapMinutes;
}

void ReopeningPopupOpener::QueuePopup() {
    if (stamp == OpenedStamp::Ticks) {
        GPrefs::SetString(key, std::to_string(TicksSinceYearOne(Now())));
    } else {
        SavedTime::Set(key, Now());
    }
    openedThisRun = true;
    vantorel::OpenPopup(GetPopupCreator(), PopupOpenMode::AddToQueue);
}

void ReopeningPopupOpener::OpenPopup() {
    vantorel::OpenPopup(GetPopupCreator(), PopupOpenMode::Replace);
}

std::optional<DateTime> ReopeningPopupOpener::LastOpened() const {
    if (stamp == OpenedStamp::JsonDate) return SavedTime::Take(key);
    const std::optional<long long> ticks = TryParseLong(GPrefs::GetString(key));
    if (!ticks) return std::nullopt;
    return FromTicksSinceYearOne(*ticks);
}

}  // namespace vantorel
