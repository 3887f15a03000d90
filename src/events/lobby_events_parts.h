#pragma once

#include "lobby/lobby_scene.h"

namespace vantorel {

/// The gifts, the room's gift box and the daily rewards, as the lobby takes them.
LobbyEventParts LobbyEvents();

}  // namespace vantorel
