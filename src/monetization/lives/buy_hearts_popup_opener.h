#pragma once

#include "core/popups/popup.h"

namespace vantorel::BuyHeartsPopupOpener {

/// Offers lives on the current popup manager. There is no offer yet.
inline void OpenPopup(PopupOpenMode /*openMode*/) {}

}  // namespace vantorel::BuyHeartsPopupOpener
