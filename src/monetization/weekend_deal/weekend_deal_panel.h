#pragma once

#include "core/popups/reopening_opener.h"
#include "core/save/date_time.h"
#include "core/tuning.h"
#include "core/ui/elements.h"

namespace vantorel {

/// Opens the weekend deal's panel from its lobby button, and by itself at lobby start while the deal is open and the
/// timed deal is not: once a run, and again after more than WeekendDealReopenMinutes whole minutes.
class WeekendDealsPopupOpener final : public ReopeningPopupOpener {
public:
    WeekendDealsPopupOpener()
        : ReopeningPopupOpener("WeekendDealLastOpenedDate", OpenedStamp::JsonDate, Tuning::WeekendDealReopenMinutes) {}

    std::shared_ptr<IPopupCreator> GetPopupCreator() override;

private:
    bool HasOffer() override;
};

/// "1d 05h 09m".
std::string SuperDealTimerText(TimeSpan timeLeft);

/// The lobby's button "SuperDealController", 210 x 230: shown while the weekend deal is open, with its time left.
void AddSuperDealButton(Object& parent, ui::Place place);

}  // namespace vantorel
