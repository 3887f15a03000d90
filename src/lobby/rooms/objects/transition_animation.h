#pragma once

#include <string_view>

#include "core/prelude.h"
#include "core/text/named_enum.h"
#include "engine/base/geometry.h"
#include "engine/tasks/task.h"

namespace engine {
class Object;
}

namespace vantorel {

NAMED_ENUM(Transition, Appear, Disappear, FlyAway);

namespace TransitionAnimation {

/// Brings the pieces of a room object in or takes them out, in a wave from the back of the room to the front.
Task<> Animate(Object& instance, Transition trigger);

}  // namespace TransitionAnimation

/// Plays a particle effect once over the furniture, at the size of the world rather than of the screen.
void PlayRoomEffect(Object& parent, std::string_view effect, Vec2 position);

}  // namespace vantorel
