#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
}

namespace vantorel {

/// A prize that flies to its counter through three points of the world, and is destroyed on arrival.
class PrizeAnimation : public Component {
public:
    /// Makes the prize "Coins", "Gems", "Hearts", "Stars" or "serve" in the active scene, in front of its popups.
    /// Any other name throws std::invalid_argument.
    static PrizeAnimation& Create(std::string_view prizeName, Vec2 position);
    /// The same with any picture.
    static PrizeAnimation& CreateWith(Sprite picture, Vec2 position);

    /// A `txtTarget` shows `currentValue` during the flight and `targetValue` from its arrival, which then also
    /// shakes the text's parent and sounds.
    void Play(Vec2 startPosition, Vec2 middlePosition, Vec2 endPosition, Label* txtTarget, int currentValue,
              int targetValue, float duration);
    void PlayCoinAnimation(Vec2 startPosition, Vec2 middlePosition, Vec2 endPosition);

private:
    Tween Fly(Vec2 startPosition, Vec2 middlePosition, Vec2 endPosition, float duration);
};

}  // namespace vantorel
