/*
 * Makes a tilted line of text and runs it through one tween sequence, which ends by destroying it.
 */
#include "level_rules/hud/shout.h"

#include "core/layers.h"
#include "engine/tween/tweens.h"
#include "level_rules/hud/earning_animations.h"

namespace vantorel {
namespace {

constexpr float kTilt = 3;
constexpr float kPopSeconds = 0.3f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kWidest = 1500;

}  // namespace

void Shout(Object& parent, std::string_view key, float textSize, Vec2 position, float holdSeconds) {
    const TextStyle style = ui::Colored(ui::Sized(ui::kBanner, textSize), kEarningColor);
    Object& line = ui::Text(parent, key, style, {.at = position, .size = {kWidest, 0}}).GetObject();
    line.SetSorting(layer::kCoinLayer, 2);
    line.SetRotation(kTilt);
    // The pop grows from here; `OutBack` overshoots full size before it settles.
    line.SetScale(0);
    // A hold of 1 second gives a life of 0.3 + 1 + 0.25 = 1.55 seconds. `Join` makes the line
    // swell while it fades.
    Sequence(line)
        .Append(TweenScale(line, 1, kPopSeconds, Ease::OutBack))
        .AppendInterval(holdSeconds)
        .Append(TweenOpacity(line, 0, kFadeSeconds))
        .Join(TweenScale(line, 1.25f, kFadeSeconds))
        .OnComplete([&line] { line.Destroy(); });
}

}  // namespace vantorel
