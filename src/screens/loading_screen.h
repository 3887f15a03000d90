#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// The template of the loading screen: the logo, a pan that tosses an egg, and the bar of the LoadingScreenView that
/// it puts on `root`.
void WireLoadingScreen(Object& root);

/// Start-up's own copy, which lies under its notices.
Object& AddStartupLoadingScreen(Object& parent);
/// Hides the logo and the bar, which would peep out from behind a notice.
void ShowBackdropOnly(Object& screen, bool only);

}  // namespace vantorel
