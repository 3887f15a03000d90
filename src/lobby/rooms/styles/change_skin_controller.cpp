/*
 * Turns a tap on a restylable object into a prompt that stays at the tapped place in the world,
 * and starts the restyle if the player accepts. The click event records the object and the point
 * and builds a canvas, which LateUpdate keeps in place until Cancel takes it down. A set `prompt`
 * marks one as open, and the task kept in `restyling` bars new prompts while a restyle runs.
 */
#include "lobby/rooms/styles/change_skin_controller.h"

#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "engine/input/collider.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "lobby/rooms/styles/reusable_object.h"

namespace vantorel {

namespace {

constexpr float kAutoCloseSeconds = 10;
constexpr Vec2 kBubbleSize{610, 170};
constexpr float kTailHeight = 30;
/// Keeps the prompt clear of the screen's sides and of the top menu.
constexpr Vec2 kScreenMargin{kBubbleSize.x / 2 + ui::kGap, kBubbleSize.y + 170};

}  // namespace

void ChangeSkinController::OnEnable() {
    GetEvent<OnReusableObjectClickEvent>().Subscribe(
        WhileEnabled(), [this](Ref<ReusableObject> tapped, Vec2 position) { ChangeSkinCall(tapped, position); });
}

void ChangeSkinController::ChangeSkinCall(Ref<ReusableObject> tapped, Vec2 position) {
    if (restyling.IsRunning()) return;
    // A tap while a prompt is open replaces it, so the earlier canvas must go before MakePrompt
    // overwrites the reference to it.
    Cancel();
    reusable = tapped;
    tappedPosition = position;
    MakePrompt();
    SoundManager::PlaySFXSound("PopupOpen");
    After(prompt.Get(), kAutoCloseSeconds, [this] { Cancel(); });
}

void ChangeSkinController::MakePrompt() {
    canvas = ui::MakeCanvas(GetObject(), "Canvas", layer::kUI);
    prompt = ui::Box(canvas, "RestylePrompt");
    Object& bubble =
        ui::Panel(prompt, "Bubble", "ui/bubble", {.at = {0, kTailHeight + kBubbleSize.y / 2}, .size = kBubbleSize});
    bubble.Add<Collider>();
    ui::Icon(prompt, "ui/bubble_tail", {.at = {0, kTailHeight - 10}, .size = {56, 44}});

    Object& row = ui::Row(bubble, 14, {.at = {0, 3}});
    ui::Icon(row, reusable->Icon(reusable->StoredSkin()), {.size = {130, 120}});
    ui::TextButton(row, "Restyle", "room_restyle", ui::Tint::Green, {.size = {300, 104}})
        .OnTap(this, &ChangeSkinController::Apply);
    ui::SpriteButton(row, "KeepStyle", "ui/close", {.size = {96, 96}}).OnTap(this, &ChangeSkinController::Cancel);

    prompt->SetScale(0.5f);
    TweenScale(prompt, 1, 0.25f, Ease::OutBack);
}

void ChangeSkinController::LateUpdate() {
    if (!prompt) return;
    if (!host->IsTopMenuActive()) return Cancel();

    canvas->Require<Canvas>().FollowCamera();
    const Vec2 half = Canvas::ViewSize() / 2.f;
    // The prompt's origin is the tail's tip, so it may sit on the bottom edge but needs room
    // above. With a half height of 960 it rises to 960 - 340 = 620 at most, and the bubble's top,
    // 200 higher, stays at 820.
    const Vec2 lowest{kScreenMargin.x - half.x, -half.y};
    prompt->SetPosition(glm::clamp(canvas->ToLocal(tappedPosition), lowest, half - kScreenMargin));
}

void ChangeSkinController::Apply() {
    // Cancel clears the canvas and the prompt but not `reusable`, which the next line still needs.
    Cancel();
    restyling = reusable->ApplyChange();
}

void ChangeSkinController::Cancel() {
    prompt = nullptr;
    Release(canvas);
}

}  // namespace vantorel
