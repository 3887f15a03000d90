#pragma once

#include "core/popups/popup_opener.h"
#include "core/save/date_time.h"
#include "core/ui/elements.h"

namespace vantorel {

/// Opens the weekend deal's panel from its lobby button, and by itself at lobby start while the deal is open and the
/// timed deal is not: once a run, and again after more than 10 whole minutes.
class WeekendDealsPopupOpener final : public AutoPopupOpener {
public:
    static constexpr std::string_view gPrefsKey = "WeekendDealLastOpenedDate";
    static constexpr int timeoutMinutes = 10;

    /// Now, replacing what is open.
    void OpenPopup();
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
    void QueuePopup() override;

private:
    bool wasOpenedInCurrentSession = false;
};

/// "1d 05h 09m".
std::string SuperDealTimerText(TimeSpan timeLeft);

/// The lobby's button "SuperDealController", 210 x 230: shown while the weekend deal is open, with its time left.
void AddSuperDealButton(Object& parent, ui::Place place);

}  // namespace vantorel
