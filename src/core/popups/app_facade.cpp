/*
 * Has the outgoing popup manager close its popups before the new one takes over.
 */
#include "core/popups/app_facade.h"

#include "core/popups/popup.h"

namespace vantorel {

void AppFacade::SetCurrentPopupManager(Ref<IPopupManager> manager) {
    if (currentPopupManager) currentPopupManager->RemoveAll(true);
    currentPopupManager = std::move(manager);
}

}  // namespace vantorel
