/*
 * Builds a shaded canvas with a panel, a ribbon and an optional close button, and animates it in
 * and out. Both directions run through Play, which blocks the panel's input, replaces the running
 * animation and lifts the block only after an opening has finished. Fill the body before Appear,
 * which looks there for buttons that spend. Dialog makes these animations the opening and closing
 * of a popup.
 */
#include "core/ui/dialog.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/ui/spending_guard.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/scene.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace vantorel::ui {
namespace {

constexpr float kAppearSeconds = 0.3f;
constexpr float kDisappearSeconds = 0.16f;
constexpr float kSmallScale = 0.7f;
constexpr float kRibbonRise = 58;
constexpr float kWidestRibbon = 900;
/// Room on each side of the ribbon for the close button.
constexpr float kRibbonInset = 90;
constexpr float kScreenMargin = 8;

}  // namespace

DialogFrame& DialogFrame::Make(Object& root, const DialogLook& look) {
    root.Add<Canvas>().FollowCamera();
    Shade(root);
    // The ribbon rises 58 above the panel, so the panel stands 29 lower to keep the two centred
    // together.
    Object& panel = Panel(root, "Panel", "ui/panel", {.at = {0, -kRibbonRise / 2}, .size = look.size});
    panel.Add<Collider>();
    panel.Add<InputGroup>();

    DialogFrame& frame = root.Add<DialogFrame>();
    frame.panel = panel;
    frame.body = panel.AddChild("Body");
    frame.body->Stretch(48, 96, 48, 64);
    // A panel 960 wide gets a ribbon of 780; from 1080 on it stays at 900.
    const float ribbonWidth = std::min(kWidestRibbon, look.size.x - 2 * kRibbonInset);
    frame.title =
        Title(panel, look.title, look.tint, {.anchor = anchor::kTop, .at = {0, kRibbonRise}, .size = {ribbonWidth, 0}});
    if (look.closeButton) frame.close = CloseButton(panel);
    return frame;
}

void DialogFrame::FitHeightTo(Object& layout) {
    // Arranged first, so that the size read below is that of the present children.
    layout.Require<Layout>().Arrange();
    // The body is stretched, so its size is minus its margins.
    panel->SetSize({panel->Size().x, layout.Size().y + kGap - body->Size().y});
}

Task<> DialogFrame::Appear() {
    SoundManager::PlaySFXSound("PopupOpen");
    GetObject().SetOpacity(0);
    // Must come before the panel is shrunk, since the ribbon is measured in world units and would
    // come out too small.
    KeepRibbonBelowWhatStaysOver();
    panel->SetScale(kSmallScale);
    spends = !FindAll<SpendingGuard>(panel.Get()).empty();
    return Play(1, 1, kAppearSeconds, Ease::OutBack);
}

void DialogFrame::KeepRibbonBelowWhatStaysOver() {
    // The title is written on the ribbon.
    const Object& banner = *title->GetObject().Parent();
    Rect ribbon = banner.WorldRect();
    for (const Graphic* piece : FindAll<Graphic>(&banner)) {
        ribbon = {glm::min(ribbon.min, piece->WorldBounds().min), glm::max(ribbon.max, piece->WorldBounds().max)};
    }
    std::optional<float> lowest;
    for (const StaysOverDialogs* over : FindAll<StaysOverDialogs>(&GetObject().GetScene().Root())) {
        const std::optional<Rect> rect = over->RestingRect();
        // Only what overlaps the ribbon from side to side matters; of those, the lowest bottom
        // edge sets the limit.
        if (rect && rect->max.x > ribbon.min.x && rect->min.x < ribbon.max.x) {
            lowest = std::min(lowest.value_or(rect->min.y), rect->min.y);
        }
    }
    if (!lowest) return;
    // Turns the margin from design pixels into world units by the scale of the panel's parent.
    const float margin = kScreenMargin * panel->Parent()->LocalToWorld().x.x;
    const float overlap = ribbon.max.y + margin - *lowest;
    const float room = panel->WorldRect().min.y - (Camera::Main().View().min.y + margin);
    // With an overlap of 0.3 and 0.2 of room above the screen's lower edge, the panel moves down
    // 0.2 and the ribbon stays partly covered. Without overlap or room it stays put.
    if (const float down = std::min(overlap, room); down > 0) {
        panel->SetWorldPosition(panel->WorldPosition() - Vec2{0, down});
    }
}

Task<> DialogFrame::Disappear() {
    return Play(0, kSmallScale, kDisappearSeconds, Ease::InBack);
}

Task<> DialogFrame::Dismiss() {
    co_await Disappear();
    GetObject().Destroy();
}

// The target opacity also tells the direction: at 0 the dialog is leaving, and its input stays
// blocked.
Task<> DialogFrame::Play(float opacity, float scale, float seconds, Ease ease) {
    playing.Kill();
    const int play = ++plays;
    panel->Require<InputGroup>().interactable = false;
    Sequence sequence(*this);
    sequence.Append(TweenScale(panel, scale, seconds, ease));
    // The fade takes 0.16 seconds both ways, so an opening dialog is opaque before its 0.3 seconds
    // of growing are over.
    sequence.Join(TweenOpacity(GetObject(), opacity, kDisappearSeconds, Ease::Linear));
    playing = sequence.SetUnscaled();
    const bool finished = co_await sequence;
    if (!finished || opacity <= 0) co_return;
    if (spends) {
        // Up now, it stands still for a moment before it takes taps.
        for (SpendingGuard* button : FindAll<SpendingGuard>(panel.Get())) button->StandsFromNow();
        co_await RealSeconds(static_cast<float>(SpendingGuard::kSettleSeconds));
        // Unless it has begun to go meanwhile.
        if (plays != play) co_return;
    }
    panel->Require<InputGroup>().interactable = true;
}

Object& Dialog::MakeFrame(const DialogLook& look) {
    frame = DialogFrame::Make(GetObject(), look);
    if (frame->close) frame->close->OnTap(this, [this] { CloseButtonClick(); });
    return frame->body;
}

}  // namespace vantorel::ui
