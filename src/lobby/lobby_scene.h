#pragma once

#include <functional>
#include <vector>

#include "core/popups/popup_opener.h"
#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

class ReferenceHolder;

/// What the lessons add to the lobby. The tutorial lies above the lobby, so app/registry.cpp passes them in.
struct LobbyLessons {
    /// Asked first each time that the lobby is ready; may be empty.
    Ref<AutoPopupOpener> buttonHighlighter;
    /// Adds the prologue to the scene; may be empty.
    std::function<void(Object& root, ReferenceHolder& lobby)> addPrologue;
};

/// What the live events add to the lobby. They lie above the lobby, so app/registry.cpp passes them in.
struct LobbyEventParts {
    /// Counted openers of both popup queues, in this order, after the restaurant-completed popup and before RateUs.
    std::vector<Ref<AutoPopupOpener>> openers;
    /// Adds the events' components to the scene; may be empty.
    std::function<void(Object& root, ReferenceHolder& lobby)> addParts;
};

/// The scenes "Lobby" and "LobbyLowend". They differ only in what the room loaders make of a low-end device.
void BuildLobby(Object& root, const LobbyLessons& lessons, const LobbyEventParts& events = {});

}  // namespace vantorel
