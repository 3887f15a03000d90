#pragma once

#include "core/popups/popup.h"
#include "core/ui/dialog.h"

namespace vantorel {

/// Slides the top menu's two button groups off the screen and back as popups come and go. Each time that both have
/// come to rest in view of the player, it publishes LobbyFullyPreparedEvent. The counters stay over the popups that
/// show them.
class LobbyTopMenuController : public ui::StaysOverDialogs {
public:
    /// Both groups cover the screen; `counters` lies in the top one. It listens to ButtonsHideEvent from here on, also
    /// while it is hidden.
    LobbyTopMenuController(Object& topPanel, Object& bottomBar, Object& counters);

    std::optional<Rect> RestingRect() const override;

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
    Ref<Object> counters;
    LobbyButtonsGroup visibleButtons = LobbyButtonsGroup::AllButtons;
    bool announced = false;
};

}  // namespace vantorel
