/*
 * Takes one object through a restyle, and keeps the objects that depend on it in step through two
 * signals. A tap only publishes a global event; ApplyChange then handles the camera, the menus and
 * the chooser. The skin saved in the room settles what is shown at the end.
 */
#include "lobby/rooms/styles/reusable_object.h"

#include "engine/tasks/waits.h"
#include "lobby/rooms/room_controller.h"
#include "lobby/rooms/styles/choose_skinnable_ui.h"

namespace vantorel {

namespace {

/// In screen pixels. A finger that has moved further was panning the camera.
constexpr float kTapSlop = 12;

}  // namespace

int ReusableObject::StoredSkin() const {
    return room->GetObjectSkin(stepId, VariantCount());
}

Task<bool> ReusableObject::Choose(int firstIndex) {
    const Ref<ChooseSkinnableUI> chooser = room->Services().chooser;
    chooser->Show(*this, firstIndex);
    co_await Until([&] { return chooser->State() != ChooseSkinnableUIState::Choosing; });

    if (chooser->State() == ChooseSkinnableUIState::Canceled) {
        ReleaseView();
        co_return false;
    }
    room->SaveObjectSkin(stepId, chooser->SelectedIndex());
    co_return true;
}

Task<> ReusableObject::ApplyChange() {
    room->UseStepCamera(stepId);
    room->HideMainMenu();
    OnSkinChoosing.Publish();

    const bool selected = co_await Choose(StoredSkin());
    // After a cancel, Choose has released the preview, so the saved style must be put back.
    if (!selected) ShowVariant(StoredSkin());
    // Published after a cancel too, because the followers dropped their views when the choice
    // began.
    OnSkinSelected.Publish(StoredSkin());
    room->ReturnToTopMenu();
    room->ZoomToDefaultPosition();
}

void ReusableObject::OnPointerClick(const PointerEvent& event) {
    // A press at (100, 100) released at (109, 112) has moved 15 pixels and is ignored.
    if (glm::distance(event.screen, pressPosition) > kTapSlop) return;
    if (!room->Services().host->IsTopMenuActive()) return;
    GetEvent<OnReusableObjectClickEvent>().InvokeForGlobal(this, event.world);
}

Object& DependedReusableObject::Init() {
    reusableParent->OnSkinChoosing.Subscribe(this, [this] { ReleaseView(); });
    reusableParent->OnSkinSelected.Subscribe(this, [this](int index) { ShowVariant(index); });
    return ShowVariant(reusableParent->StoredSkin());
}

}  // namespace vantorel
