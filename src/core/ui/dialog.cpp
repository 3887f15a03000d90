#include "core/ui/dialog.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/input/collider.h"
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

}  // namespace

DialogFrame& DialogFrame::Make(Object& root, const DialogLook& look) {
    root.Add<Canvas>().FollowCamera();
    Shade(root);
    Object& panel = Panel(root, "Panel", "ui/panel", {.at = {0, -kRibbonRise / 2}, .size = look.size});
    panel.Add<Collider>();
    panel.Add<InputGroup>();

    DialogFrame& frame = root.Add<DialogFrame>();
    frame.panel = panel;
    frame.body = panel.AddChild("Body");
    frame.body->Stretch(48, 96, 48, 64);
    const float ribbonWidth = std::min(kWidestRibbon, look.size.x - 2 * kRibbonInset);
    frame.title =
        Title(panel, look.title, look.tint, {.anchor = anchor::kTop, .at = {0, kRibbonRise}, .size = {ribbonWidth, 0}});
    if (look.closeButton) frame.close = CloseButton(panel);
    return frame;
}

void DialogFrame::FitHeightTo(Object& layout) {
    layout.Require<Layout>().Arrange();
    // The body is stretched, so its size is minus its margins.
    panel->SetSize({panel->Size().x, layout.Size().y + kGap - body->Size().y});
}

Task<> DialogFrame::Appear() {
    SoundManager::PlaySFXSound("PopupOpen");
    GetObject().SetOpacity(0);
    panel->SetScale(kSmallScale);
    return Play(1, 1, kAppearSeconds, Ease::OutBack);
}

Task<> DialogFrame::Disappear() {
    return Play(0, kSmallScale, kDisappearSeconds, Ease::InBack);
}

Task<> DialogFrame::Dismiss() {
    co_await Disappear();
    GetObject().Destroy();
}

Task<> DialogFrame::Play(float opacity, float scale, float seconds, Ease ease) {
    playing.Kill();
    panel->Require<InputGroup>().interactable = false;
    Sequence sequence(*this);
    sequence.Append(TweenScale(panel, scale, seconds, ease));
    sequence.Join(TweenOpacity(GetObject(), opacity, kDisappearSeconds, Ease::Linear));
    playing = sequence.SetUnscaled();
    const bool finished = co_await sequence;
    if (finished && opacity > 0) panel->Require<InputGroup>().interactable = true;
}

Object& Dialog::MakeFrame(const DialogLook& look) {
    frame = DialogFrame::Make(GetObject(), look);
    if (frame->close) frame->close->OnTap(this, [this] { CloseButtonClick(); });
    return frame->body;
}

}  // namespace vantorel::ui
