#pragma once

#include "lobby/lobby_scene.h"

namespace vantorel {

/// The gifts, the room's gift box, the daily rewards and the piggy bank's opener, as the lobby takes them.
LobbyEventParts LobbyEvents();

}  // namespace vantorel
