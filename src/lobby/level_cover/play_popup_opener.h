#pragma once

#include <string>

namespace vantorel::PlayPopupOpener {

/// Opens the prepared level's cover in place of the popup that is showing, which comes back if the cover is closed.
void OpenPopup(int level, const std::string& restaurantSceneName);

}  // namespace vantorel::PlayPopupOpener
