#pragma once

#include <string>

#include "core/prelude.h"

namespace vantorel::PlayPopupOpener {

/// Opens the prepared level's cover in place of the popup that is showing. There is no cover yet.
inline void OpenPopup(int /*level*/, const std::string& /*resturantSceneName*/) {}

}  // namespace vantorel::PlayPopupOpener
