/*
 * Drives a bar that counts from 0 to 100 in real time and then has the main menu loaded. Each time
 * it is enabled it starts again from zero, and the bar and its text change together through
 * SetLoadingAmount.
 */
#include "screens/loading.h"

#include <fmt/format.h>

#include "core/scenes/scene_management.h"
#include "core/ui/kit.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"

namespace vantorel {
namespace {

constexpr float kFull = 100;
constexpr float kBarHeight = 44;

}  // namespace

std::string LoadingText(int percent) {
    return fmt::format("{} {}%...", Translate("Loading"), percent);
}

void Loading::SetLoadingAmount(float value) {
    loadingAmount = value;
    // The cast cuts the fraction off, so 99.9 still reads 99 and the text says 100 only when the
    // bar is full.
    loadingText->SetText(LoadingText(static_cast<int>(value)));
    loadingImage->SetShare(value / kFull);
}

void Loading::OnEnable() {
    SetLoadingAmount(0);
    Count();
}

Routine Loading::Count() {
    // The frame that switched the bar on may have been a long one.
    co_await NextFrame();
    // At 15 percent a second this takes about 6.7 seconds. The loop reads the field afresh, so an
    // amount set from outside moves the count as well.
    while (loadingAmount < kFull) {
        SetLoadingAmount(std::min(kFull, loadingAmount + Time::RealDelta() * kPercentPerSecond));
        co_await NextFrame();
    }
    SetLoadingAmount(kFull);
    Global<SceneManagement>().LoadMainMenu();
}

Loading& AddLoadingBar(Object& parent, Vec2 at, float width) {
    Object& root = ui::Box(parent, "Loading", {.at = at, .size = {width, 2 * kBarHeight + 16}});
    Label& text = ui::Value(root, "Text", ui::kNumber, {.at = {0, kBarHeight / 2 + 8}});
    ui::Bar& bar =
        ui::ProgressBar(root, "Bar", ui::Tint::Green, {.at = {0, -kBarHeight / 2}, .size = {width, kBarHeight}});
    return root.Add<Loading>(bar, text);
}

}  // namespace vantorel
