#pragma once

// The contracts between a popup, what makes it and the manager that shows it.

#include <memory>

#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"

namespace engine {
class Scene;
}

namespace vantorel {

enum class PopupOpenMode {
    /// Over the current popup, which stays on screen.
    ChildOnTop,
    /// Instead of the current popup, which comes back afterwards.
    ChildReplace,
    /// Instead of all open popups.
    Replace,
    /// When the screen is free.
    AddToQueue,
};

/// Which of the lobby's buttons stay visible under a popup.
enum class LobbyButtonsGroup { None, TopPanel, BottomButton, AllButtons };

class IPopup {
public:
    virtual ~IPopup() = default;

    virtual Task<> ShowAsync() = 0;
    virtual Task<> HideAsync() = 0;
    /// Called once, before the first showing, with the manager's scene and a depth above that of the popups underneath.
    virtual void SetScene(Scene& scene, int depth) = 0;

    /// Published when the player has closed the popup and it has hidden.
    Signal<> OnCloseFromUi;
};

/// Makes a popup when its turn comes.
class IPopupCreator {
public:
    virtual ~IPopupCreator() = default;

    virtual Task<Ref<IPopup>> CreatePopup() = 0;
    virtual LobbyButtonsGroup VisibleButtons() const { return LobbyButtonsGroup::None; }
    /// The popup is no longer needed. May be called twice, or without CreatePopup.
    virtual void ReleasePopup() = 0;
};

class IPopupManager {
public:
    virtual ~IPopupManager() = default;

    virtual void OpenPopup(std::shared_ptr<IPopupCreator> popupCreator, PopupOpenMode openMode) = 0;
    /// Empties the queue and, with `withCurrent`, closes what is open, without OnCloseFromUi.
    virtual void RemoveAll(bool withCurrent) = 0;
    /// Whether a popup is on screen or on its way.
    virtual bool HasPopup() const = 0;
};

}  // namespace vantorel
