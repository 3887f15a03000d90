#pragma once

#include "core/popups/popup_opener.h"
#include "core/ui/elements.h"

namespace vantorel {

/// Opens the winning pot, from its lobby button and at the end of its lesson. It opens nothing by itself.
class WinningPotPopupOpener : public PopupOpener {
public:
    void OpenPopup();
};

/// The lobby's button "WinningPotButton", 190 x 210, with the cycle's countdown. It shows from the 10th win once the
/// interval since the last cycle has passed, and starts a new cycle when the running one ends.
Object& AddWinningPotButton(Object& parent, ui::Place place);

}  // namespace vantorel
