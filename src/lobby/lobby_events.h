#pragma once

#include "core/events/game_event.h"
#include "core/popups/popup.h"

namespace vantorel {

/// The lobby has loaded and its top menu has just finished appearing: after the load, a level, the shop or a task.
struct LobbyFullyPreparedEvent : GameEvent<> {};
/// The player has tapped the lobby's play button.
struct LobbyPlayButtonClickGameEvent : GameEvent<> {};
/// With the button groups that stay visible, as a popup starts to show and when the last one has closed.
struct ButtonsHideEvent : GameEvent<LobbyButtonsGroup> {};
/// The tablet has finished opening.
struct TabletMenuPreparedEvent : GameEvent<> {};
/// A renovation step is about to play (false) or has played (true): the room's gift box hides meanwhile.
struct GiftBoxVisibilityEvent : GameEvent<bool> {};
/// The level cover has finished opening.
struct TaskDetailsUiOpenEvent : GameEvent<> {};

/// A part of the lobby that refreshes itself once the rooms have loaded, and whenever the player comes back.
class ILobbyRestoredListener {
public:
    virtual void LobbyRestored() = 0;

protected:
    ~ILobbyRestoredListener() = default;
};

}  // namespace vantorel
