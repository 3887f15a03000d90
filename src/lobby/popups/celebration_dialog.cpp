/*
 * Lays out the frame that the celebration popups share, then starts the chef's cheer, the confetti
 * and the sound. The caller gets back the empty picture box and the message label to fill in.
 */
#include "lobby/popups/celebration_dialog.h"

#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/vfx/vfx_system.h"
#include "engine/animation/rig.h"

namespace vantorel {

CelebrationDialog::Parts CelebrationDialog::MakeCelebration(std::string_view titleKey) {
    Object& body = MakeFrame({.title = titleKey, .size = {1180, 800}, .tint = ui::Tint::Gold});
    ui::Rays(body, {.at = {0, 140}, .size = {560, 560}});
    Object& picture = ui::Box(body, "Picture", {.at = {0, 140}, .size = {400, 350}});
    // A little to the right, clear of the chef's raised fist, and above the button.
    Label& message = ui::Value(body, "Message", ui::kBody, {.at = {60, -108}, .size = {920, 150}});
    // Goes through the virtual CloseButtonClick, so a popup that overrides it, as
    // RoomCompletedPopup does, also decides what this button does.
    ui::TextButton(body, "Continue", "lobby_continue", ui::Tint::Green, {.anchor = anchor::kBottom, .at = {0, 12}})
        .OnTap(this, [this] { CloseButtonClick(); });

    // Hung on the frame's panel instead of the body, and set slightly outside its bottom left
    // corner.
    Object& stand = ui::Box(Frame().panel, "Chef", {.anchor = anchor::kBottomLeft, .at = {-60, -10}});
    stand.SetScale(115);
    AddRig(stand, "tobrin").GetAnimator().Play("Cheer");

    Global<VFXSystem>().PlayOneShot("ConfettiRain", ui::Box(GetObject(), "Sky", {.anchor = anchor::kTop}));
    SoundManager::PlaySFXSound(AllAudioType::GoalAchievedRestaurant);
    return {picture, message};
}

}  // namespace vantorel
