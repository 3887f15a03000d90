/*
 * Builds a panel with a bar, a text and a Retry button, and switches it between progress, failure
 * and hidden. Open() sets the progress look, Show() sets bar and text together, and Finish() hides
 * the panel when its animation ends.
 */
#include "core/content/download_overlay.h"

#include <fmt/core.h>

#include <cmath>

#include "core/events/core_events.h"
#include "core/events/game_event.h"
#include "core/layers.h"
#include "core/ui/kit.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "platform/content_store.h"

namespace vantorel {

void DownloadOverlay::DoOnAwake() {
    GetObject().SetName("DownloadOverlay");
    GetObject().SetSorting(layer::kMessage);
    GetObject().Add<Canvas>().FollowCamera();
    panel = ui::Panel(GetObject(), "Panel", "ui/card", {.anchor = anchor::kBottom, .at = {0, 40}, .size = {900, 170}});
    text = ui::Value(*panel, "Percent", ui::kNumber, {.at = {0, 40}, .size = {840, 60}});
    bar = ui::ProgressBar(*panel, "Bar", ui::Tint::Green, {.at = {0, -30}, .size = {820, 54}});
    retry = ui::TextButton(*panel, "Retry", "jobs_retry", ui::Tint::Gold,
                           {.anchor = anchor::kRight, .at = {-30, -30}, .size = {240, 96}});
    retry->OnTap(this, [this] {
        // The callback is moved out before it runs, so it may itself lead to ShowFailure, which
        // stores a new one, without destroying the function being executed.
        if (auto again = std::move(onRetry)) again();
    });
    panel->SetActive(false);
    GetEvent<SaveRestoredEvent>().Subscribe(this, [this] { Restart(); });
}

std::string DownloadOverlay::Percentage(float fraction) {
    // The clamp keeps the text within 0 and 100: 1.2 gives 100, and 0.999 gives 99.9, cut to 99.
    const int whole = static_cast<int>(std::floor(std::clamp(fraction, 0.f, 1.f) * 100));
    return fmt::format("{} {}%...", Translate("downloading_message"), whole);
}

void DownloadOverlay::Restart() {
    platform::ContentStore& store = Global<platform::ContentStore>();
    store.Initialize();
    if (!store.IsRemote()) return;
    Open();
    // The bar may still stand at the end from an earlier run; from there Finish() would have no
    // way left to go.
    Show(0);
    Finish();
}

void DownloadOverlay::Follow(float fraction) {
    if (!panel->IsActiveSelf()) Open();
    Show(fraction);
}

void DownloadOverlay::Finish() {
    // The text is taken from the bar's current share at each update, so number and bar agree while
    // it runs.
    bar->TweenShare(1, kRunSeconds).OnUpdate([this] { text->SetText(Percentage(bar->Share())); }).OnComplete([this] {
        panel->SetActive(false);
    });
}

void DownloadOverlay::ShowFailure(std::function<void()> again) {
    if (!panel->IsActiveSelf()) Open();
    onRetry = std::move(again);
    // This comes after Open(), which hides Retry and shows the bar and would undo the swap.
    retry->GetObject().SetActive(true);
    bar->GetObject().SetActive(false);
    text->SetKey("jobs_download_failed");
}

void DownloadOverlay::Open() {
    panel->SetActive(true);
    retry->GetObject().SetActive(false);
    bar->GetObject().SetActive(true);
}

void DownloadOverlay::Show(float fraction) {
    bar->SetShare(fraction);
    text->SetText(Percentage(fraction));
}

}  // namespace vantorel
