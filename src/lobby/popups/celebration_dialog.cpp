#include "lobby/popups/celebration_dialog.h"

#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "engine/animation/rig.h"
#include "engine/render/particle_emitter.h"

namespace vantorel {

CelebrationDialog::Parts CelebrationDialog::MakeCelebration(std::string_view titleKey) {
    Object& body = MakeFrame({.title = titleKey, .size = {1180, 860}, .tint = ui::Tint::Gold});
    ui::Rays(body, {.at = {0, 160}, .size = {640, 640}});
    Object& picture = ui::Box(body, "Picture", {.at = {0, 165}, .size = {400, 350}});
    Label& message = ui::Value(body, "Message", ui::kBody, {.at = {0, -110}, .size = {800, 170}});
    ui::TextButton(body, "Continue", "lobby_continue", ui::Tint::Green, {.anchor = anchor::kBottom, .at = {0, 12}})
        .OnTap(this, [this] { CloseButtonClick(); });

    Object& stand = ui::Box(Frame().panel, "Chef", {.anchor = anchor::kBottomLeft, .at = {-30, -10}});
    stand.SetScale(115);
    AddRig(stand, "tobrin").GetAnimator().Play("Cheer");

    Object& confetti = GetObject().AddChild("Confetti");
    confetti.SetScale(100);
    confetti.Add<ParticleEmitter>("Celebration").Play();
    SoundManager::PlaySFXSound(AllAudioType::GoalAchievedRestaurant);
    return {picture, message};
}

}  // namespace vantorel
