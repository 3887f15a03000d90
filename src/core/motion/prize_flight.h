#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
}

namespace vantorel {

inline constexpr float kPrizeFlightSeconds = 3;

/// The number of a counter that counts up as the prizes land; it shakes and sounds at each count.
struct PrizeCounting {
    Ref<Label> label;
    int from = 0;
    int to = 0;
    /// One more for each piece that lands, and `to` with the last; otherwise `to` as the first lands.
    bool byPiece = false;
};

/// A stream of prizes, one setting off every 0.1 s of real time, each flying from the start through its turn to the
/// end in `seconds`, also while the game is halted. It is only for show: whatever it shows was credited
/// before. Lengths are in hundreds of design pixels.
struct PrizeFlight {
    /// The prize by the name that `PrizeCounterFor` and `PrizeAnimation::Create` know ("Coins", "Gems", "Stars",
    /// "Hearts", "serve"...). Without `sprite` it chooses the picture.
    std::string prize;
    std::optional<Sprite> sprite;
    /// An object of the screen that flies itself, once and at its own size, in place of a new picture, and is gone on
    /// landing.
    Ref<Object> carried;
    int count = 1;
    /// The start: an object, whose place each piece sets off from and with which the flight ends, or else `start`.
    Ref<Object> from;
    Vec2 start{};
    /// The end, read as each piece sets off: `to` while it lives, or else `end`, or else the lobby's counter for
    /// `prize`, without which nothing flies. With no prize named the pieces end at their turn.
    Ref<Object> to;
    std::optional<Vec2> end;
    /// Where a piece turns, from the start, given its number from 0.
    std::function<Vec2(int)> turn = [](int) { return Vec2{-2, -2}; };
    /// The pieces take the size of a unit of the screen that `from` is on, and turn by its units: for flights
    /// within a popup that may be zoomed. Otherwise they have `scale` or their picture's size, and grow when the
    /// camera is far.
    bool fitScreen = false;
    std::optional<float> scale;
    /// The scale that a piece reaches as it lands, easing as it flies.
    std::optional<float> landingScale;
    float seconds = kPrizeFlightSeconds;
    Ease ease = Ease::InSine;
    std::optional<PrizeCounting> counting;
    /// With the number that have arrived, as each lands.
    std::function<void(int)> arrived;
    /// Sounds once the last piece has landed; none when empty.
    std::string landingSound;

    /// A turn between `swing.x` and `swing.y` to the right of the start, chosen at random, and `rise` above it.
    static std::function<Vec2(int)> Swing(Vec2 swing, float rise);
    /// Pictures between two parts of a screen, sized and turning by its zoom, easing in and out; without `to` they
    /// end at their turn.
    static PrizeFlight OnScreen(Sprite sprite, int count, Ref<Object> from, Vec2 swing, float rise);
};

/// Ends when the last prize has set off.
Task<> FlyPrizes(PrizeFlight flight);

}  // namespace vantorel
