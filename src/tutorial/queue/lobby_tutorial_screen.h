#pragma once

#include "core/popups/popup_opener.h"

namespace vantorel {

/// The lessons about the lobby's buttons take their turn among its popups, as one popup without a window.
class LobbyTutorialScreenOpener : public AutoPopupOpener {
public:
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
};

}  // namespace vantorel
