/*
 * Decides whether a popup may offer itself again, from the time of its last offer and whether this
 * run has had one. QueuePopup saves that time in the format chosen by the stamp, and LastOpened
 * must read back the same format.
 */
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
    if (!openedThisRun && firstInRun == FirstInRun::Opens) return true;
    // Without a readable time the popup is offered, except with JsonDate.
    if (!last) return stamp != OpenedStamp::JsonDate;
    // Whole minutes must exceed the gap: with a gap of 10, 10:59 counts as 10 and is refused,
    // while 11:00 passes.
    return std::chrono::floor<std::chrono::minutes>(Now() - *last).count() > gapMinutes;
}

void ReopeningPopupOpener::QueuePopup() {
    switch (stamp) {
        case OpenedStamp::Ticks:
            GPrefs::SetString(key, std::to_string(TicksSinceYearOne(Now())));
            break;
        case OpenedStamp::TicksSince1970:
            GPrefs::SetString(key, std::to_string(Now().time_since_epoch().count()));
            break;
        case OpenedStamp::JsonDate:
            SavedTime::Set(key, Now());
            break;
    }
    openedThisRun = true;
    vantorel::OpenPopup(GetPopupCreator(), PopupOpenMode::AddToQueue);
}

void ReopeningPopupOpener::OpenPopup() {
    // Opening on request leaves the saved time alone, so it does not delay the next offer. The
    // qualifier is needed because the member hides the free function.
    vantorel::OpenPopup(GetPopupCreator(), PopupOpenMode::Replace);
}

std::optional<DateTime> ReopeningPopupOpener::LastOpened() const {
    if (stamp == OpenedStamp::JsonDate) return SavedTime::Take(key);
    const std::optional<long long> ticks = TryParseLong(GPrefs::GetString(key));
    if (!ticks) return std::nullopt;
    if (stamp == OpenedStamp::TicksSince1970) return DateTime(TimeSpan(*ticks));
    return FromTicksSinceYearOne(*ticks);
}

}  // namespace vantorel
