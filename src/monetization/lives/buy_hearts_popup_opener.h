#pragma once

#include "core/popups/popup.h"

namespace vantorel::BuyHeartsPopupOpener {

/// Opens the lives panel on the current popup manager.
void OpenPopup(PopupOpenMode openMode);

}  // namespace vantorel::BuyHeartsPopupOpener
