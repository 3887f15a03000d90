#pragma once

#include <string>

#include "core/popups/popup.h"
#include "engine/base/fault.h"
#include "engine/scene/templates.h"

namespace vantorel {

/// Makes a popup from a template when it is first shown, and destroys it when it is released. The template puts an
/// IPopup on its root. Without a parent the popup stands at the top of its manager's scene.
class OneTimePopupCreator : public IPopupCreator {
public:
    OneTimePopupCreator(std::string name, Template wire, LobbyButtonsGroup visibleButtons = LobbyButtonsGroup::None,
                        Ref<Object> parent = {});

    Task<Ref<IPopup>> CreatePopup() override;
    LobbyButtonsGroup VisibleButtons() const override { return visibleButtons; }
    void ReleasePopup() override;

private:
    std::string name;
    Template wire;
    LobbyButtonsGroup visibleButtons;
    Ref<Object> parent;
    Ref<Object> popupInstance;
};

/// A creator for a popup that is one component, made from `args`, on an object named after its class.
template <class Popup, class... Args>
std::shared_ptr<IPopupCreator> CreatorOf(LobbyButtonsGroup visibleButtons, Args... args) {
    return std::make_shared<OneTimePopupCreator>(
        TypeName(typeid(Popup)), [args...](Object& root) { root.Add<Popup>(args...); }, visibleButtons);
}

/// Opens a popup on the manager of the scene in front; between scenes, when there is none, it is dropped.
void OpenPopup(std::shared_ptr<IPopupCreator> creator, PopupOpenMode mode);

/// `OpenPopup<SettingsPopup>(PopupOpenMode::Replace)`
template <class Popup, class... Args>
void OpenPopup(PopupOpenMode mode, Args... args) {
    OpenPopup(CreatorOf<Popup>(LobbyButtonsGroup::None, std::move(args)...), mode);
}

}  // namespace vantorel
