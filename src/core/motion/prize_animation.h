#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "core/text/named_enum.h"
#include "engine/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
}

namespace vantorel {

// The daily rewards have kinds of prize of their own.
namespace motion {
NAMED_ENUM(PrizeType, Gems, Coins, Hearts, BoosterAddCustomers, BoosterAddTime, BoosterBurnProofer, BoosterEasyCombo,
           BoosterInstantCook, BoosterPriceDoubler, BoosterRefillTime, BoosterSecondChance, BoosterServeAll);
}  // namespace motion

struct PrizeAnimationItem {
    using PrizeType = motion::PrizeType;

    PrizeType prizeType;
    Sprite animationTemplate;
};

/// What flies for each kind of prize that can be won.
struct PrizeAnimationHolder {
    using PrizeType = motion::PrizeType;

    std::vector<PrizeAnimationItem> animations{
        {PrizeType::Gems, "ui/gem"}, {PrizeType::Coins, "ui/coin"}, {PrizeType::Hearts, "ui/heart"}};

    /// The first item's picture for that prize, or none.
    std::optional<Sprite> GetAnimationForPrize(PrizeType prizeType) const;
};

/// The way of one prize: from where it is through `middle` to `end`, in the world, or to `middle` without an end.
struct PrizePath {
    Vec2 middle;
    std::optional<Vec2> end;
    float seconds = 3;
    Ease ease = Ease::InSine;
    /// It goes on while the game is halted.
    bool unscaled = false;
    /// It grows when the camera is far, so that it can still be seen.
    bool growWhenFar = true;
    /// Shows `count` on arrival, shaking its parent and sounding.
    Ref<Label> counter;
    int count = 0;
    std::function<void()> landed;
};

/// A prize that flies to its counter through three points of the world, and is destroyed on arrival.
class PrizeAnimation : public Component {
public:
    /// Makes a prize that `PrizeAnimationHolder` knows by its type's name ("Coins", "Gems", "Hearts"...), or "Stars"
    /// or "serve", in the active scene, in front of its popups. Any other name throws std::invalid_argument.
    static PrizeAnimation& Create(std::string_view prizeName, Vec2 position);
    /// The same with any picture.
    static PrizeAnimation& CreateWith(Sprite picture, Vec2 position);

    /// A `txtTarget` shows `currentValue` during the flight and `targetValue` from its arrival, which then also
    /// shakes the text's parent and sounds.
    void Play(Vec2 startPosition, Vec2 middlePosition, Vec2 endPosition, Label* txtTarget, int currentValue,
              int targetValue, float duration);
    void Play(PrizePath path);
    void PlayCoinAnimation(Vec2 startPosition, Vec2 middlePosition, Vec2 endPosition);

private:
    Tween Fly(Vec2 startPosition, std::vector<Vec2> path, float duration, Ease ease = Ease::InSine);
};

}  // namespace vantorel
