#pragma once

#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/runtime/global.h"

namespace vantorel {

class IPopupManager;

/// What the scenes and start-up share, reached through `Global<AppFacade>()`. The model and the long-lived services
/// are each a `Global<T>()` of their own, so no header has to know them all.
class AppFacade {
public:
    /// The popup manager of the scene in front; empty between scenes.
    Ref<IPopupManager> CurrentPopupManager() const { return currentPopupManager; }
    /// First makes the previous manager, even if it is the same one, close everything.
    void SetCurrentPopupManager(Ref<IPopupManager> manager);

private:
    Ref<IPopupManager> currentPopupManager;
};

}  // namespace vantorel
