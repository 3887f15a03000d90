#pragma once

#include <functional>

#include "core/events/game_event.h"

namespace vantorel {

enum class InAppPanelTab { Gems, Boosts };

struct InAppPopupData {
    InAppPanelTab tabToShow = InAppPanelTab::Gems;
    /// May be empty.
    std::function<void()> closeCallback;
};

/// Opens the in-app panel, from any screen.
struct OpenInAppPanelEvent : GameEvent<InAppPopupData> {};

}  // namespace vantorel
