#pragma once

#include <optional>

#include "engine/base/geometry.h"

// What a finger would touch. Positions are screen pixels from the top left corner.
namespace engine {

class Collider;
class Object;

/// The frontmost collider there, or null. Whatever is under a Canvas comes before the world.
Collider* HitTest(Vec2 screen);
bool IsOverUi(Vec2 screen);
/// Whether the object is under a Canvas.
bool IsUi(const Object& object);

/// The object whose handlers get a press on `hit`, or null if it is only a blocker or its group is not interactable.
Object* PressReceiver(Object& hit);
/// The same for a drag that starts on `hit`.
Object* DragReceiver(Object& hit);

/// A place where a tap would now reach the object, one of its children or the control that it is part of. There is
/// none if it is hidden, covered or off the screen.
std::optional<Vec2> FindTapPoint(const Object& object);

}  // namespace engine
