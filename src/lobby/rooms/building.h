#pragma once

#include <vector>

#include "lobby/rooms/room_contracts.h"

namespace vantorel {

class RoomLoader;

/// Fills `root`, which stands at the world's origin, with the grounds, the style chooser, the restyle prompt and one
/// loader for each room of the catalogue. Gives the loaders in that order; none has loaded yet.
/// Stars paid for a task that an earlier run never finished go back to the wallet. A room of the catalogue that the
/// room table lacks throws an AssetError.
std::vector<Ref<RoomLoader>> AddBuilding(Object& root, Ref<IRoomHost> host, Ref<IRoomCast> cast);

}  // namespace vantorel
