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
    /// Ticks of 100 ns since 1970 as text, read as Ticks are.
    TicksSince1970,
    /// A JsonDateTime. One that is missing or does not read counts as now, and a damaged one is kept aside.
    JsonDate,
};

/// Whether an offer's first chance in a run waits for its gap as its later ones do.
enum class FirstInRun {
    Opens,
    WaitsForGap,
};

/// An offer that opens by itself at lobby start while it has something to offer: the first time in a run, unless
/// that waits too, and again once more than `gapMinutes` whole minutes have passed since it last did.
class ReopeningPopupOpener : public AutoPopupOpener {
public:
    ReopeningPopupOpener(std::string_view key, OpenedStamp stamp, int gapMinutes,
                         FirstInRun firstInRun = FirstInRun::Opens)
        : key(key), stamp(stamp), gapMinutes(gapMinutes), firstInRun(firstInRun) {}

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
    FirstInRun firstInRun;
    bool openedThisRun = false;
};

}  // namespace vantorel
