#pragma once

#include "core/prelude.h"
#include "engine/base/observable.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace vantorel {

/// Fades the screen that covers a scene switch and moves its bar; the rest of its object draws them. It measures
/// nothing: callers say where the bar should go and how fast. It runs on real time, since a paused level may be left.
class LoadingScreenView : public Component {
public:
    /// The bar, from 0 to 1.
    const Observable<float>& Fill() const { return fill; }

    /// Calls do not cancel each other: each reaches its end, and the latest is seen.
    Tween DoProgress(float targetValue, float duration);
    void KillTweenOnLoadingBar() { bar.RenewLife(); }
    /// Empties the bar.
    void Reset();

    void Show();
    void Hide();
    /// From nothing or, if the screen is still partly there, from where it stands.
    Task<> FadeInAsync();
    /// Stays opaque for `delay` seconds, fades and hides.
    void FadeOut(float delay);

private:
    Observable<float> fill;
    Owner bar;
    Tween fade;
};

}  // namespace vantorel
