#include "core/ui/info_canvas.h"

#include "core/ui/kit.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kReadingSeconds = 3;

}  // namespace

void InfoCanvas::ShowInfo(std::string info) {
    Ref<InfoCanvas>& shared = Global<Ref<InfoCanvas>>();
    if (!shared) shared = ui::MakeCanvas(Scenes().Persistent(), "InfoCanvas", layer::kMessage).Add<InfoCanvas>();
    shared->Show(std::move(info));
}

void InfoCanvas::Awake() {
    auto& button = ui::SpriteButton(GetObject(), "Info", "ui/tile",
                                    {.anchor = anchor::kTop, .at = {0, -150}, .size = {1100, 160}});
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
    playing.Kill();
    card->SetScale(0);
    playing = Sequence(*this)
                  .Append(TweenScale(card, 1, kPopSeconds, Ease::OutBack))
                  .AppendInterval(kReadingSeconds)
                  .Append(TweenScale(card, 0, kPopSeconds, Ease::InBack))
                  .OnComplete([this] { GetObject().SetActive(false); })
                  .SetUnscaled();
}

}  // namespace vantorel
