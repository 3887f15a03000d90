#include "core/ui/info_canvas.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/ui/dialog.h"
#include "core/ui/kit.h"
#include "engine/input/collider.h"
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

/// What a message over a dialog should leave in sight, in world units.
struct DialogParts {
    Rect whole;
    /// Its ribbon with the title on it.
    Rect title;
    /// Whatever takes taps on it, which a message in the way would keep from the finger.
    std::vector<Rect> controls;
};

Rect Around(const Object& object) {
    Rect around = object.WorldRect();
    for (const Graphic* piece : FindAll<Graphic>(&object)) {
        around = {glm::min(around.min, piece->WorldBounds().min), glm::max(around.max, piece->WorldBounds().max)};
    }
    return around;
}

std::optional<DialogParts> FrontDialog() {
    const std::vector<Object*>& order = Global<SceneTree>().DrawOrder();
    for (auto later = order.rbegin(); later != order.rend(); ++later) {
        const ui::DialogFrame* frame = (*later)->Get<ui::DialogFrame>();
        if (!frame || !frame->IsEnabled() || !frame->panel) continue;
        DialogParts parts{.whole = Around(*frame->panel), .title = Around(*frame->title->GetObject().Parent())};
        for (const Collider* control : FindAll<Collider>(frame->panel.Get())) {
            // The panel's own collider only keeps presses from the scene behind it.
            if (&control->GetObject() != frame->panel.Get()) parts.controls.push_back(control->GetObject().WorldRect());
        }
        return parts;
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

// A message answers a tap on a dialog, so it keeps off the dialog's controls and, where it can, its title and tabs:
// it stands where it usually does, else in the band above or below the dialog, else at the top or the bottom edge
// of the screen over the dialog's rim; the first of these that covers neither is taken, or else the first that
// covers no control.
void InfoCanvas::PlaceClearOfFrontDialog() {
    card->AnchorTo(anchor::kTop, {0, -TopClearOfFrontDialog()});
}

float InfoCanvas::TopClearOfFrontDialog() const {
    const std::optional<DialogParts> dialog = FrontDialog();
    if (!dialog) return kUsualTop;
    // Tops in design pixels from the top of the screen.
    const float pixel = GetObject().LocalToWorld().x.x;
    const Rect view = Camera::Main().View();
    const Vec2 size = card->Size();
    const float screen = view.Size().y / pixel;
    const float dialogTop = (view.max.y - dialog->whole.max.y) / pixel;
    const float dialogBottom = (view.max.y - dialog->whole.min.y) / pixel;
    std::vector<float> tops{kUsualTop};
    if (dialogTop >= size.y + 2 * kEdgeMargin) tops.push_back((dialogTop - size.y) / 2);
    if (screen - dialogBottom >= size.y + 2 * kEdgeMargin) tops.push_back((dialogBottom + screen - size.y) / 2);
    tops.push_back(kEdgeMargin);
    tops.push_back(screen - size.y - kEdgeMargin);

    const auto cardAt = [&](float top) {
        const Vec2 half{size.x * pixel / 2, 0};
        const Vec2 upper{view.Center().x, view.max.y - top * pixel};
        return Rect{upper - half - Vec2{0, size.y * pixel}, upper + half};
    };
    const auto coversControls = [&](float top) {
        return std::ranges::any_of(dialog->controls,
                                   [&](const Rect& control) { return control.Overlaps(cardAt(top)); });
    };
    for (const float top : tops) {
        if (!coversControls(top) && !dialog->title.Overlaps(cardAt(top))) return top;
    }
    const auto free = std::ranges::find_if_not(tops, coversControls);
    return free != tops.end() ? *free : kUsualTop;
}

}  // namespace vantorel
