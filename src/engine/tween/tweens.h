#pragma once

// The things that can be tweened. See Tween for what they share.

#include <functional>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace engine {

/// Position() is relative to the parent, and is the anchored position of a UI object.
Tween TweenPosition(Object& object, Vec2 to, float seconds, Ease ease = kDefaultEase);
Tween TweenPositionX(Object& object, float to, float seconds, Ease ease = kDefaultEase);
Tween TweenPositionY(Object& object, float to, float seconds, Ease ease = kDefaultEase);
Tween TweenWorldPosition(Object& object, Vec2 to, float seconds, Ease ease = kDefaultEase);
/// From where the object stands, through points in the world.
Tween TweenPath(Object& object, std::vector<Vec2> points, PathType type, float seconds, Ease ease = kDefaultEase);
Tween TweenScale(Object& object, Vec2 to, float seconds, Ease ease = kDefaultEase);
Tween TweenScale(Object& object, float to, float seconds, Ease ease = kDefaultEase);
Tween TweenRotation(Object& object, float toDegrees, float seconds, Ease ease = kDefaultEase);
Tween TweenSize(Object& object, Vec2 to, float seconds, Ease ease = kDefaultEase);
Tween TweenOpacity(Object& object, float to, float seconds, Ease ease = kDefaultEase);

/// Any number. The setter is called only while `target` lives.
Tween TweenValue(const Owner& target, float from, float to, float seconds, std::function<void(float)> set,
                 Ease ease = kDefaultEase);
/// From whatever `get` answers when the tween begins to move.
Tween TweenValue(const Owner& target, std::function<float()> get, float to, float seconds,
                 std::function<void(float)> set, Ease ease = kDefaultEase);
/// A count-up or count-down through the whole numbers, which shows `to` only when it ends.
Tween TweenInt(const Owner& target, int from, int to, float seconds, std::function<void(int)> set,
               Ease ease = kDefaultEase);
Tween TweenColor(const Owner& target, std::function<Color()> get, Color to, float seconds,
                 std::function<void(Color)> set, Ease ease = kDefaultEase);

/// For a component with GetColor and SetColor, which is the tween's target.
template <class Graphic>
Tween TweenColor(Graphic& graphic, Color to, float seconds, Ease ease = kDefaultEase) {
    return TweenColor(
        graphic, [&graphic] { return graphic.GetColor(); }, to, seconds, [&graphic](Color c) { graphic.SetColor(c); },
        ease);
}

/// Jolts of fading strength, `vibrato` a second, that end where they began. Each goes back the way the last one came,
/// give or take `randomness` degrees.
Tween ShakeScale(Object& object, float seconds, float strength, int vibrato = 10, float randomness = 90);
Tween ShakePosition(Object& object, float seconds, float strength, int vibrato = 10, float randomness = 90);
/// Out by `punch` and springing back. `elasticity`, 0 to 1, is how far it swings past the start.
Tween PunchScale(Object& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& object, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace engine
