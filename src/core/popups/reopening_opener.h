#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/popups/popup_opener.h"
#include "core/save/date_time.h"

namespace vantorel {

/// The form in which an opener stores when it last opened by itself. Saves hold each key in its own form, so each
/// keeps it.
enum class OpenedStamp {
    /// TicksSinceYearOne as text. One that is missing or does not read counts as long ago.
    Ticks,
    /// A JsonDateTime. One that is missing or does not read counts as now, and a damaged one is kept aside.
    JsonDate,
};

/// An offer that opens by itself at lobby start while it has something to offer: the first time in a run, and again
/// once more than `gapMinutes` whole minutes have passed since it last did.
class ReopeningPopupOpener : public AutoPopupOpener {
public:
    ReopeningPopupOpener(std::string_view key, OpenedStamp stamp, int gapMinutes)
        : key(key), stamp(stamp), gapMinutes(gapMinutes) {}

    bool ShouldShowPopup() final;
    /// Records the time, and queues the popup.
    void QueuePopup() final;
    /// Now, in place of what is open, as the offer's button does.
    void OpenPopup();

protected:
    virtual bool HasOffer() = 0;

private:
    std::optional<DateTime> LastOpened() const;

    std::string key;
    OpenedStamp stamp;
    int gapMinutes;
    bool openedThisRun = false;
};

}  // namespace vantorel
