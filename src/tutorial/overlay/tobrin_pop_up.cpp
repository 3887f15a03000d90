/*
 * Builds the chef's speech card, the hint to tap and a plain panel of text at the bottom. The
 * caller picks the parent and learns of a tap on the button through onContinue; closing anything
 * is left to it. Pop-ins and the chef's talking run on real time, so they work over a paused
 * level.
 */
#include "tutorial/overlay/tobrin_pop_up.h"

#include "core/motion/pops.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/ui/speaker_portrait.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr Vec2 kCardSize{1020, 250};
// Leaves 350 of the card's width for the chef.
constexpr Vec2 kTextSize{670, 186};
/// Of the chef's waist, which his name hides.
constexpr Vec2 kChefPlace{-360, -104};
constexpr float kChefScale = 0.98f;
constexpr float kPlateScale = 0.52f;
constexpr float kPopSeconds = 0.3f;
constexpr float kTalkSeconds = 2.6f;
constexpr TextStyle kLineStyle = ui::Aligned(ui::Sized(ui::kBody, 42), TextAlign::Left);

void AddChef(Object& card, TutorialTobrinType type) {
    SpeakerPortrait& chef = SpeakerPortrait::Create(card, Speaker::Tobrin);
    chef.GetObject().SetPosition(kChefPlace);
    chef.GetObject().SetScale(kChefScale);
    // The sad chef keeps to his one animation, while the glad one talks for 2.6 seconds and then
    // calms down.
    if (type == TutorialTobrinType::SadTobrin) {
        chef.Play("Sad");
    } else {
        chef.Show(Mood::Glad, true);
        AfterRealSeconds(&chef, kTalkSeconds, [&chef] { chef.Show(Mood::Calm, false); });
    }
    // Added after the portrait so that it lies over the chef's waist.
    Object& plate = ui::Panel(card, "NamePlate", ui::Tinted("ribbon", ui::Tint::Red),
                              {.at = kChefPlace - Vec2(0, 22), .size = {620, 150}});
    plate.SetScale(kPlateScale);
    ui::Text(plate, "speaker_Tobrin", ui::Sized(ui::kTitle, 66), {.at = {0, 14}, .size = {400, 90}});
}

void AddNextButton(Object& card, std::function<void()> onContinue) {
    ui::TextButton(card, "Next", "story_next", ui::Tint::Green,
                   {.anchor = anchor::kBottomRight, .at = {-36, -62}, .size = {250, 100}})
        .OnTap(&card, std::move(onContinue));
}

}  // namespace

void AddTapHint(Object& card, float delay) {
    Object& hint = ui::Panel(card, "TapHint", "ui/pill_dark",
                             {.anchor = anchor::kBottomRight, .at = {-44, -26}, .size = {380, 60}});
    ui::Text(hint, "tut_tap_to_continue", ui::kSmallCaption, {.size = {340, 50}});
    // The caller sets the delay, so the hint can come later than the card.
    PopIn(hint, kPopSeconds).SetDelay(delay).SetUnscaled();
}

Object& AddTobrinPopUp(Object& parent, const TobrinData& data, std::function<void()> onContinue) {
    Object& card = ui::Panel(parent, "TobrinPopUp", "ui/bubble", {.at = data.position, .size = kCardSize});
    AddChef(card, data.type);
    ui::Text(card, data.textKey, kLineStyle, {.anchor = anchor::kRight, .at = {-44, 8}, .size = kTextSize});
    // Without the button onContinue is dropped unused, and the caller has to offer another way on.
    if (data.hasContinueButton) AddNextButton(card, std::move(onContinue));
    // The tweens start from these values, so they are set first. The fade takes half the time,
    // 0.15 seconds, so the card is solid before its scale has settled.
    card.SetScale(0.6f);
    card.SetOpacity(0);
    TweenScale(card, 1, kPopSeconds, Ease::OutBack).SetUnscaled();
    TweenOpacity(card, 1, kPopSeconds / 2).SetUnscaled();
    SoundManager::PlaySFXSound("VoiceTobrin");
    return card;
}

// Unlike the chef's card, this one has its button in every case and appears at once, without
// pop-in or voice.
void AddBottomText(Object& parent, std::string_view key, std::function<void()> onContinue) {
    Object& panel =
        ui::Panel(parent, "BottomText", "ui/bubble", {.anchor = anchor::kBottom, .at = {0, 90}, .size = {1500, 210}});
    ui::Text(panel, key, ui::Sized(ui::kBody, 46), {.at = {0, 12}, .size = {1380, 130}});
    AddNextButton(panel, std::move(onContinue));
}

}  // namespace vantorel
