/*
 * Drives the screen's opacity and its bar separately: `fade` holds the current opacity tween,
 * while bar tweens belong to `bar` and end together when its life is renewed.
 */
#include "core/scenes/loading_screen_view.h"

#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

Tween LoadingScreenView::DoProgress(float targetValue, float duration) {
    return TweenValue(bar, fill.Value(), targetValue, duration, [this](float value) { fill.Set(value); }).SetUnscaled();
}

void LoadingScreenView::Reset() {
    // A bar tween still running would write its own value over the 0.
    KillTweenOnLoadingBar();
    fill.Set(0);
}

void LoadingScreenView::Show() {
    // A fade-out left running would end by calling Hide on the screen just shown.
    fade.Kill();
    GetObject().SetOpacity(1);
    GetObject().SetActive(true);
}

void LoadingScreenView::Hide() {
    fade.Kill();
    GetObject().SetOpacity(0);
    GetObject().SetActive(false);
    Reset();
}

Task<> LoadingScreenView::FadeInAsync() {
    fade.Kill();
    GetObject().SetActive(true);
    fade = TweenOpacity(GetObject(), 1, kFadeSeconds).SetUnscaled();
    co_await fade;
}

void LoadingScreenView::FadeOut(float delay) {
    // Ends any earlier fade and starts from full opacity; a delay of 0.5 hides the screen after 1
    // second.
    Show();
    fade = TweenOpacity(GetObject(), 0, kFadeSeconds).SetDelay(delay).SetUnscaled().OnComplete([this] { Hide(); });
}

}  // namespace vantorel
