/*
 * Runs a label's number up to a target by tween, with a small pop at each new number. Overlapping
 * counts all pass through Show, which drops any value not above the one on display, so a lagging
 * tween cannot pull the number back.
 */
#include "level_rules/screens/count_up_text.h"

#include <cmath>

#include "core/ui/widgets.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kCountingScale = 1.12f;

}  // namespace

CountUpText& CountUpText::Make(Label& label, int start) {
    auto& text = label.GetObject().Add<CountUpText>();
    text.shown = start;
    label.SetText(std::to_string(start));
    return text;
}

void CountUpText::CountTo(int target, float seconds, float delay) {
    const auto get = [this] { return static_cast<float>(shown); };
    // Cut down: a number that is shown has been passed, and the target shows only when it is reached.
    const auto set = [this](float value) { Show(static_cast<int>(std::floor(value))); };
    // On the way to 13 a value of 12.9 still shows 12; completion then shows 13 itself.
    TweenValue(*this, get, static_cast<float>(target), seconds, set).SetDelay(delay).OnComplete([this, target] {
        Show(target);
    });
}

void CountUpText::Show(int value) {
    if (value <= shown) return;
    shown = value;
    GetObject().Require<Label>().SetText(std::to_string(value));
    // The previous pop is ended first, or two tweens would drive the same scale.
    KillTweens(GetObject());
    GetObject().SetScale(kCountingScale);
    TweenScale(GetObject(), 1, 0.3f);
}

CountUpText& AddWalletTally(Object& screen, int start) {
    return CountUpText::Make(ui::Counter(screen, "Coins", "ui/coin", ui::kTopLeftCorner).value, start);
}

}  // namespace vantorel
