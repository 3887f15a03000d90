#pragma once

#include "core/popups/popup_opener.h"
#include "lobby/popups/celebration_dialog.h"

namespace vantorel {

/// Every task of the last room of the catalogue is done, and so the whole building.
bool IsBuildingFinished();

/// Thanks the player for the finished building, and says that the kitchens stay open.
class BuildingFinishedPopup : public CelebrationDialog {
private:
    void Awake() override;
};

/// Shows the thanks once, as the last room is celebrated or, had the game been left before, at the next start.
class BuildingFinishedPopupOpener : public AutoPopupOpener {
public:
    bool ShouldShowPopup() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;
    void QueuePopup() override;
};

}  // namespace vantorel
