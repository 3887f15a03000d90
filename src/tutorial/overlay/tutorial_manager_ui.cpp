/*
 * Shows one lesson screen at a time and hands its caller a task that ends with how the screen was
 * closed. Wire builds the screen under `content`; taps on its areas go through OnTap, which may
 * refuse them, while the timer and the buttons call Close directly. Close is the one place that
 * completes the task, and `content` tells whether there is a screen to close. Each frame
 * LateUpdate moves the shadow's holes along with their targets and fades the shadow towards
 * `shadowAlpha`.
 */
#include "tutorial/overlay/tutorial_manager_ui.h"

#include <algorithm>

#include "core/layers.h"
#include "core/ui/kit.h"
#include "engine/render/dimmer.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "tutorial/overlay/picture_pages.h"
#include "tutorial/overlay/spotlight.h"
#include "tutorial/overlay/tobrin_pop_up.h"

namespace vantorel {
namespace {

constexpr Color kShadowColor = Color::Hex(0x140806, 0);
constexpr float kShadowSoftness = 22;
constexpr float kShadowAlphaPerSecond = 3;

/// Whether the way on is a tap on the hole or on the chef's button, and not just anywhere.
bool NeedsAimedTap(const TutorialScreen& screen) {
    // Needs `screen.tobrin` to be set. If a tap outside closes properly too, the holes alone do
    // not call for aim.
    return (!screen.activeAreas.empty() && screen.activeAreasCloseProperly && !screen.clickOutsideClosesProperly) ||
           screen.tobrin->hasContinueButton;
}

}  // namespace

void TutorialManagerUI::DoOnAwake() {
    GetObject().SetName("TutorialManagerUI");
    GetObject().SetSorting(layer::kTutorial);
    GetObject().Add<Canvas>().FollowCamera();
    shadow = ui::Fill(GetObject(), "Dimmer").Add<Dimmer>(kShadowColor, kShadowSoftness);
}

Task<CloseType> TutorialManagerUI::ShowTutorialScreen(const TutorialScreen& screen) {
    // Ends the task of a screen that is still up before `closed` is replaced below; otherwise
    // whoever awaits it would wait for ever.
    Close(CloseType::Abort);
    GetObject().Require<Canvas>().FollowCamera();
    content = Build(GetObject(), EnumName(screen.type), [&](Object& root) { Wire(root, screen); });
    shadowAlpha = screen.backgroundImage ? 0 : screen.backgroundAlpha;
    blockedUntil = Time::RealNow() + screen.noSkipTimer;
    // The timer is hung on the content and not on this object, which lives on from screen to
    // screen: a timer left over would close the next one.
    if (screen.timer) After(content.Get(), screen.timer(), [this] { Close(CloseType::Proper); });
    closed = {};
    return closed.GetTask();
}

void TutorialManagerUI::Wire(Object& root, const TutorialScreen& screen) {
    // A screen that closes by itself takes no taps.
    const bool takesTaps = !screen.timer;
    const TapResult holeTap = !takesTaps                        ? TapResult::Ignored
                              : screen.activeAreasCloseProperly ? TapResult::Proper
                                                                : TapResult::Abort;
    const TapResult shadowTap = !takesTaps || screen.ignoreShadowClicks ? TapResult::Ignored
                                : screen.clickOutsideClosesProperly     ? TapResult::Proper
                                                                        : TapResult::Abort;
    const auto next = [this] { Close(CloseType::Proper); };
    root.Stretch();
    AddTapArea(ui::Fill(root, "Shadow"), shadowTap);
    if (screen.backgroundImage) AddPicturePage(root, *screen.backgroundImage);
    // Close leaves the old entries in the list, so they have to go before this screen adds its
    // own.
    spotlights.clear();
    for (const ActiveAreaData& area : screen.activeAreas) {
        Spotlight& spotlight = Spotlight::Create(root, area, holeTap == TapResult::Proper);
        AddTapArea(spotlight.GetObject(), holeTap);
        spotlights.emplace_back(spotlight);
    }
    if (screen.tobrin) {
        Object& card = AddTobrinPopUp(root, *screen.tobrin, next);
        if (screen.tobrin->besideTarget && !screen.activeAreas.empty()) {
            const Vec2 target = screen.activeAreas.front().target().WorldRect().Center();
            // Moves the card by the way from the screen's centre to the first target's centre,
            // keeping its own offset. With the target at (300, -100) from the centre, a card at
            // (0, 50) goes to (300, -50).
            card.SetPosition(card.Position() + root.ToLocal(target) - root.ToLocal(root.WorldRect().Center()));
        }
        if (NeedsAimedTap(screen)) {
            // Tapping the chef's words is what many try first, and it must not cost them the lesson.
            AddTapArea(card, TapResult::Ignored);
        } else if (!screen.onClose) {
            AddTapHint(card, screen.noSkipTimer);
        }
    }
    if (!screen.bottomText.empty()) AddBottomText(root, screen.bottomText, next);
}

void TutorialManagerUI::AddTapArea(Object& area, TapResult result) {
    area.Add<Button>().clicked.Subscribe(this, [this, result] { OnTap(result); });
}

// A tap that does nothing points at the target again.
void TutorialManagerUI::OnTap(TapResult result) {
    ui::PlayClick();
    // The no-skip time holds back aborts only; a tap that closes properly counts from the start.
    if (result == TapResult::Ignored || (result == TapResult::Abort && Time::RealNow() < blockedUntil)) {
        for (const Ref<Spotlight>& spotlight : spotlights) spotlight->DrawAttention();
        return;
    }
    Close(result == TapResult::Proper ? CloseType::Proper : CloseType::Abort);
}

void TutorialManagerUI::Close(CloseType closeType) {
    if (!content) return;
    content->SetActive(false);
    content->Destroy();
    // Emptied before the task completes, so that a Close made by the code that resumes returns at
    // once and the task is completed only once.
    content = nullptr;
    shadowAlpha = 0;
    // Completing may show the next screen, which takes the member.
    const Completion<CloseType> closing = closed;
    closing.Complete(closeType);
}

void TutorialManagerUI::LateUpdate() {
    // Something else has taken away what the screen is about.
    if (content && std::ranges::any_of(spotlights, [](const auto& spotlight) { return !spotlight->HasTarget(); })) {
        Close(CloseType::Abort);
    }
    // Asked again, since Close above empties `content`, unless completing the task has already
    // brought up another screen.
    if (content) {
        shadow->holes.clear();
        for (const Ref<Spotlight>& spotlight : spotlights) shadow->holes.push_back(spotlight->Follow());
    }
    FadeShadow();
}

void TutorialManagerUI::FadeShadow() {
    // At 60 frames a second the step is 0.05, so a fade from 0 to 0.6 takes 12 frames. The clamp
    // stops at the target instead of passing it.
    const float step = kShadowAlphaPerSecond * Time::RealDelta();
    const float now = shadow->GetColor().a;
    const float alpha = std::clamp(shadowAlpha, now - step, now + step);
    shadow->SetColor(kShadowColor.WithAlpha(alpha));
    shadow->GetObject().SetActive(alpha > 0);
}

}  // namespace vantorel
