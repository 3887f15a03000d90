/*
 * Opens a speech bubble over an object and provides the small button that does so. The bubble is
 * hung on the subject's canvas, placed at the subject's top edge, shifted to stay within the view
 * and given a short lifetime that a press cuts short.
 */
#include "level_rules/screens/info_bubble.h"

#include <algorithm>

#include "core/motion/timed_effects.h"
#include "core/ui/info_popup_panel.h"
#include "engine/input/input.h"
#include "engine/runtime/global.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"

namespace vantorel {
namespace {

constexpr float kShowSeconds = 3;
constexpr Vec2 kBubbleSize{560, 180};
constexpr Vec2 kInfoButtonSize{54, 58};
/// Above the rest of its screen.
constexpr int kOrderAboveSubject = 10;

}  // namespace

void ShowInfoBubble(Object& subject, std::string text) {
    Object& canvas = ui::CanvasOf(subject);
    InfoPopupPanel& panel = InfoPopupPanel::Make(canvas, kBubbleSize);
    panel.SetText(std::move(text));
    Object& root = panel.GetObject();
    const Sorting sorting = subject.EffectiveSorting();
    root.SetSorting(sorting.layer, sorting.order + kOrderAboveSubject);
    root.SetWorldPosition(subject.WorldRect().At(anchor::kTop));

    // Near a side of the screen the bubble slides inwards, while its tail stays on the subject.
    const float reach = (Canvas::ViewSize().x - kBubbleSize.x) / 2;
    // Read after the root has been moved to the subject, since the shift depends on where it
    // landed.
    const float x = root.Position().x;
    Object& bubble = *root.Find("Bubble");
    // In a view 1920 wide the reach is 680. A subject at 800 gets a shift of -120, while one at
    // 300 gets none.
    bubble.SetPosition({std::clamp(x, -reach, reach) - x, bubble.Position().y});

    root.SetActive(true);
    // Runs on the real clock, so the three seconds do not follow game time.
    auto& lifetime = root.Add<DestroyWithDelay>(kShowSeconds, DestroyWithDelay::Clock::Real);
    Global<Input>().pressed.Subscribe(&root, [&lifetime] { lifetime.Disable(); });
}

ui::PushButton& AddInfoButton(Object& parent, std::function<std::string()> text, ui::Place place) {
    // Replaces whatever size the caller has put into `place`.
    place.size = kInfoButtonSize;
    ui::PushButton& button = ui::RoundButton(parent, "Info", "ui/info", ui::Tint::Blue, place);
    return button.OnTap(&button, [&button, text = std::move(text)] { ShowInfoBubble(button.GetObject(), text()); });
}

}  // namespace vantorel
