#include "core/ui/info_canvas.h"

#include <optional>

#include "core/ui/dialog.h"
#include "core/ui/kit.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/search.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kReadingSeconds = 3;
/// Where the card stands when nothing is in the way, and how close it comes to the screen's edge otherwise, in
/// design pixels.
constexpr float kUsualTop = 150;
constexpr float kEdgeMargin = 8;

/// The frontmost dialog's panel with its ribbon and its buttons, in world units.
std::optional<Rect> FrontDialog() {
    const std::vector<Object*>& order = Global<SceneTree>().DrawOrder();
    for (auto later = order.rbegin(); later != order.rend(); ++later) {
        const ui::DialogFrame* frame = (*later)->Get<ui::DialogFrame>();
        if (!frame || !frame->IsEnabled() || !frame->panel) continue;
        Rect whole = frame->panel->WorldRect();
        for (const Graphic* piece : FindAll<Graphic>(frame->panel.Get())) {
            whole = {glm::min(whole.min, piece->WorldBounds().min), glm::max(whole.max, piece->WorldBounds().max)};
        }
        return whole;
    }
    return std::nullopt;
}

}  // namespace

void InfoCanvas::ShowInfo(std::string info) {
    Ref<InfoCanvas>& shared = Global<Ref<InfoCanvas>>();
    if (!shared) shared = ui::MakeCanvas(Scenes().Persistent(), "InfoCanvas", layer::kMessage).Add<InfoCanvas>();
    shared->Show(std::move(info));
}

void InfoCanvas::Awake() {
    auto& button = ui::SpriteButton(GetObject(), "Info", "ui/tile",
                                    {.anchor = anchor::kTop, .at = {0, -kUsualTop}, .size = {1100, 160}});
    button.OnTap(this, [this] { GetObject().SetActive(false); });
    card = button.GetObject();
    ui::Icon(button.Face(), "ui/round_blue", {.anchor = anchor::kLeft, .at = {28, 2}, .size = {96, 104}});
    ui::Icon(button.Face(), "ui/info", {.anchor = anchor::kLeft, .at = {46, 8}, .size = {60, 60}});
    txtInfo = ui::Value(button.Face(), "Text", ui::kBody);
    txtInfo->GetObject().Stretch(144, 12, 36, 26);
}

void InfoCanvas::Show(std::string info) {
    txtInfo->SetText(std::move(info));
    GetObject().SetActive(true);
    PlaceClearOfFrontDialog();
    playing.Kill();
    card->SetScale(0);
    playing = Sequence(*this)
                  .Append(TweenScale(card, 1, kPopSeconds, Ease::OutBack))
                  .AppendInterval(kReadingSeconds)
                  .Append(TweenScale(card, 0, kPopSeconds, Ease::InBack))
                  .OnComplete([this] { GetObject().SetActive(false); })
                  .SetUnscaled();
}

// A message answers a tap on a dialog, so it keeps off the dialog's title, tabs and buttons: it takes the band above
// or below the dialog that holds it, or else stands at the bottom edge, over the dialog's lower rim.
void InfoCanvas::PlaceClearOfFrontDialog() {
    card->AnchorTo(anchor::kTop, {0, -TopClearOfFrontDialog()});
}

float InfoCanvas::TopClearOfFrontDialog() const {
    const std::optional<Rect> dialog = FrontDialog();
    if (!dialog) return kUsualTop;
    // In design pixels from the top of the screen.
    const float pixel = GetObject().LocalToWorld().x.x;
    const Rect view = Camera::Main().View();
    const Vec2 size = card->Size();
    const float screen = view.Size().y / pixel;
    const float dialogTop = (view.max.y - dialog->max.y) / pixel;
    const float dialogBottom = (view.max.y - dialog->min.y) / pixel;
    const float half = size.x * pixel / 2;
    const bool across = dialog->min.x < view.Center().x + half && dialog->max.x > view.Center().x - half;
    if (!across || kUsualTop >= dialogBottom || kUsualTop + size.y <= dialogTop) return kUsualTop;

    const float above = dialogTop;
    const float below = screen - dialogBottom;
    const float needed = size.y + 2 * kEdgeMargin;
    if (above >= needed) return (above - size.y) / 2;
    if (below >= needed) return dialogBottom + (below - size.y) / 2;
    return screen - size.y - kEdgeMargin;
}

}  // namespace vantorel
