#pragma once

#include "core/popups/popup_opener.h"
#include "core/ui/elements.h"

namespace vantorel {

/// Opens the piggy bank from its lobby button, and by itself at lobby start once the bank can be bought, at most once
/// in 16 minutes.
class PiggyBankPopupOpener : public AutoPopupOpener {
public:
    void OpenPopup();
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
    void QueuePopup() override;
};

/// The lobby's button "PiggyBankButton", 190 x 210: shown from the 16th win, with the bank's fill towards its next
/// step.
void AddPiggyBankButton(Object& parent, ui::Place place);

}  // namespace vantorel
