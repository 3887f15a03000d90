/*
 * Opens a dialog in which a character rig plays one of two short animation sequences. Each button,
 * and the opening itself, goes through ResetScene, which replaces the figure and gives the new one
 * a DemoWaiterSpineAnimation. That component finds the animator on its object when it starts and
 * plays its clips by timer.
 */
#include "app/cheats/customer_demo.h"

#include "core/popups/open_popup.h"
#include "core/ui/dialog.h"
#include "core/ui/kit.h"
#include "engine/animation/rig.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "level/characters/character_type.h"
#include "level/characters/skin_data.h"

namespace vantorel {
namespace {

constexpr float kDemoDelay = 5;
constexpr float kFigureScale = 100;

class CustomerDemo : public ui::Dialog {
private:
    void Awake() override;
    /// Starts the demo again from the beginning, in the chosen way.
    void ResetScene(bool idleToHappyOnly);

    Ref<Object> stand;
    Ref<Object> figure;
};

void CustomerDemo::Awake() {
    Object& body = MakeFrame({.title = "", .size = {1000, 860}, .tint = ui::Tint::Purple});
    Frame().title->SetText("Customer demo");
    stand = ui::Box(body, "Stand", {.anchor = anchor::kBottom, .at = {0, 175}});
    Object& buttons = ui::Row(body, ui::kGap, {.anchor = anchor::kBottom, .at = {0, 20}});
    for (const bool happy : {true, false}) {
        ui::PushButton& button =
            ui::TextButton(buttons, happy ? "DemoHappy" : "DemoWalk", "", ui::Tint::Blue, {.size = {380, 96}});
        button.Caption().SetText(happy ? "Idle to happy" : "Walk and stop");
        button.OnTap(this, [this, happy] { ResetScene(happy); });
    }
    // Starts the first demo at once, so the stand is not empty when the dialog opens.
    ResetScene(true);
}

void CustomerDemo::ResetScene(bool idleToHappyOnly) {
    // A new figure starts from its first pose, and timers still pending for the old one end with
    // its component, which owns them.
    if (figure) figure->Destroy();
    Rig& rig = AddRig(*stand, RigName(CharacterType::MIA));
    rig.GetObject().SetScale(kFigureScale);
    // The component must sit on the rig's own object, because it looks for the animator there.
    rig.GetObject().Add<DemoWaiterSpineAnimation>(idleToHappyOnly);
    figure = rig.GetObject();
}

}  // namespace

void DemoWaiterSpineAnimation::Start() {
    skeletonAnimation = GetObject().Get<Animator>();
    if (!skeletonAnimation) return;
    if (isIdleToHappyOnly) {
        After(this, kDemoDelay, [this] {
            skeletonAnimation->Play("normal_idle_to_happy");
            Log("Set and Add Animation called");
        });
        return;
    }
    After(this, kDemoDelay, [this] {
        skeletonAnimation->Play("normal_idle_to_walk");
        // The second timer is set only when the first fires, so the walk begins at 5 s and the
        // return to idle at 10 s.
        After(this, kDemoDelay, [this] { skeletonAnimation->Play("walk_to_normal_idle"); });
    });
}

void OpenCustomerDemo() {
    OpenPopup<CustomerDemo>(PopupOpenMode::ChildOnTop);
}

}  // namespace vantorel
