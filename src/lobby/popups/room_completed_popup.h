#pragma once

#include "lobby/popups/celebration_dialog.h"

namespace vantorel {

/// Celebrates the active room. Closing it leads to the main menu, and the next lobby has the next room active.
class RoomCompletedPopup : public CelebrationDialog {
public:
    void CloseButtonClick() override;

private:
    void Awake() override;

    bool leaving = false;
};

}  // namespace vantorel
