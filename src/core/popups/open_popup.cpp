/*
 * Builds a popup from its template on demand, and passes requests to the current popup manager, if
 * there is one.
 */
#include "core/popups/open_popup.h"

#include "core/popups/app_facade.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"

namespace vantorel {

OneTimePopupCreator::OneTimePopupCreator(std::string name, Template wire, LobbyButtonsGroup visibleButtons,
                                         Ref<Object> parent)
    : name(std::move(name)), wire(std::move(wire)), visibleButtons(visibleButtons), parent(std::move(parent)) {}

Task<Ref<IPopup>> OneTimePopupCreator::CreatePopup() {
    // The active scene need not be the manager's; BasePopup::SetScene later moves a popup standing
    // at the top of another scene.
    popupInstance = Build(parent ? *parent : Scenes().Active().Root(), name, wire);
    co_return popupInstance->Require<IPopup>();
}

void OneTimePopupCreator::ReleasePopup() {
    // Still empty if the popup was released before it was made.
    if (popupInstance) popupInstance->Destroy();
}

void OpenPopup(std::shared_ptr<IPopupCreator> creator, PopupOpenMode mode) {
    if (const auto manager = Global<AppFacade>().CurrentPopupManager()) {
        manager->OpenPopup(std::move(creator), mode);
    } else {
        LogWarning("A popup was asked for while no scene shows popups");
    }
}

}  // namespace vantorel
