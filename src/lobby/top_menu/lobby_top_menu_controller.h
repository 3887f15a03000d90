#pragma once

#include "core/popups/popup.h"
#include "engine/scene/component.h"

namespace vantorel {

/// Slides the top menu's two button groups off the screen and back as popups come and go. Each time that both have
/// come to rest in view of the player, it publishes LobbyFullyPreparedEvent.
class LobbyTopMenuController : public Component {
public:
    /// Both groups cover the screen. It listens to ButtonsHideEvent from here on, also while it is hidden.
    LobbyTopMenuController(Object& topPanel, Object& bottomBar);

private:
    struct Group {
        Ref<Object> object;
        /// How far up it goes to be out of view.
        float hiddenY;
        /// From 0, out of view, to 1.
        float shown = 0;

        void Slide(bool show, float seconds);
    };

    void OnEnable() override;
    void Update() override;

    Group topPanel;
    Group bottomBar;
    LobbyButtonsGroup visibleButtons = LobbyButtonsGroup::AllButtons;
    bool announced = false;
};

}  // namespace vantorel
