#pragma once

// Reading the lines of a room file that make steps and hooks.

#include "lobby/rooms/objects/room_objects.h"
#include "lobby/rooms/room_contracts.h"

namespace vantorel {

class RoomController;
class RoomUpgradeStep;
class RoomUpgradeStepHook;

/// A line of a room file, with what its words can refer to.
struct RoomLine {
    DataLine& words;
    const RoomObjects& objects;
    RoomController& room;

    const ObjectTemplate& Template();
    Variants Styles();
    RoomCameraPosition View();
    /// The number after `word` if that comes next, and otherwise `fallback`.
    float Setting(std::string_view word, float fallback = 0);
};

/// Adds to `object` the step that the rest of the line describes.
RoomUpgradeStep& ReadStep(RoomLine& line, Object& object, int stepId);
/// Likewise a hook.
RoomUpgradeStepHook& ReadHook(RoomLine& line, Object& object);

}  // namespace vantorel
