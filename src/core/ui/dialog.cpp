#include "core/ui/dialog.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/ui/spending_guard.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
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
/// How far back a press may lie for a frame's spending buttons to keep clear of it.
constexpr double kRecentPressSeconds = 1.5;
/// How far, in design pixels, a spending button keeps from such a press, and the steps in which the panel moves.
constexpr float kPressClearance = 30;
constexpr float kMoveStep = 20;
constexpr float kScreenMargin = 8;

/// From `low` to `high` by `step`, and both ends.
std::vector<float> Steps(float low, float high, float step) {
    std::vector<float> steps{high};
    for (float at = low; at < high; at += step) steps.push_back(at);
    return steps;
}

int CountInside(const std::vector<Rect>& buttons, const std::vector<Vec2>& presses, Vec2 shift) {
    int count = 0;
    for (const Rect& button : buttons) {
        for (const Vec2 press : presses) count += Rect{button.min + shift, button.max + shift}.Contains(press);
    }
    return count;
}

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
    KeepRibbonBelowWhatStaysOver();
    panel->SetScale(kSmallScale);
    spends = !FindAll<SpendingGuard>(panel.Get()).empty();
    if (spends) {
        std::vector<Vec2> presses = Global<Input>().RecentPresses(kRecentPressSeconds);
        if (!presses.empty()) KeepSpendingClearOf(std::move(presses));
    }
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
        if (rect && rect->max.x > ribbon.min.x && rect->min.x < ribbon.max.x) {
            lowest = std::min(lowest.value_or(rect->min.y), rect->min.y);
        }
    }
    if (!lowest) return;
    const float margin = kScreenMargin * panel->Parent()->LocalToWorld().x.x;
    const float overlap = ribbon.max.y + margin - *lowest;
    const float room = panel->WorldRect().min.y - (Camera::Main().View().min.y + margin);
    if (const float down = std::min(overlap, room); down > 0) {
        panel->SetWorldPosition(panel->WorldPosition() - Vec2{0, down});
    }
}

Task<> DialogFrame::KeepSpendingClearOf(std::vector<Vec2> presses) {
    // Once the layouts have placed the buttons.
    co_await NextFrame();
    const Vec2 centre = panel->WorldPosition();
    // As they will stand at full size.
    const float shrunk = panel->Scale().x;
    const auto unshrunk = [&](const Rect& rect) {
        return Rect{centre + (rect.min - centre) / shrunk, centre + (rect.max - centre) / shrunk};
    };
    const float pixel = panel->Parent()->LocalToWorld().x.x;
    std::vector<Rect> buttons;
    for (const SpendingGuard* button : FindAll<SpendingGuard>(panel.Get())) {
        buttons.push_back(
            unshrunk(button->GetObject().WorldRect()).Grown({kPressClearance * pixel, kPressClearance * pixel}));
    }
    if (CountInside(buttons, presses, {0, 0}) == 0) co_return;

    // The panel, its ribbon and whatever stands beside it stay on the screen.
    Rect whole = unshrunk(panel->WorldRect());
    for (const Graphic* piece : FindAll<Graphic>(panel.Get())) {
        const Rect bounds = unshrunk(piece->WorldBounds());
        whole = {glm::min(whole.min, bounds.min), glm::max(whole.max, bounds.max)};
    }
    const Rect view = Camera::Main().View().Grown({-kScreenMargin * pixel, -kScreenMargin * pixel});
    const Vec2 lowest = glm::min(view.min - whole.min, Vec2{0, 0});
    const Vec2 highest = glm::max(view.max - whole.max, Vec2{0, 0});
    Vec2 best{0, 0};
    int fewest = CountInside(buttons, presses, best);
    float nearest = 0;
    const std::vector<float> xs = Steps(lowest.x, highest.x, kMoveStep * pixel);
    const std::vector<float> ys = Steps(lowest.y, highest.y, kMoveStep * pixel);
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 shift{x, y};
            const int count = CountInside(buttons, presses, shift);
            const float distance = glm::length(shift);
            if (count < fewest || (count == fewest && distance < nearest)) {
                best = shift;
                fewest = count;
                nearest = distance;
            }
        }
    }
    panel->SetWorldPosition(centre + best);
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
    const int play = ++plays;
    panel->Require<InputGroup>().interactable = false;
    Sequence sequence(*this);
    sequence.Append(TweenScale(panel, scale, seconds, ease));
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
