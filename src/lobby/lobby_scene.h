#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// The scenes "Lobby" and "LobbyLowend". They differ only in what the room loaders make of a low-end device.
void BuildLobby(Object& root);

}  // namespace vantorel
