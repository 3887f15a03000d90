#pragma once

#include "core/ui/buttons.h"
#include "lobby/lobby_events.h"

namespace vantorel {

/// A way into the shop, shown once the player has come far enough in the first restaurant.
class ActiveSpecificButton : public Component, public ILobbyRestoredListener {
public:
    enum class NameOfButton { Shop, TeamUpgrade };

    /// Adds the button, named "Shop" or "TeamUpgrade", that opens that menu.
    static ui::PushButton& AddTo(Object& parent, NameOfButton nameOfButton);

    explicit ActiveSpecificButton(NameOfButton nameOfButton) : nameOfButton(nameOfButton) {}

    void SetupButton();
    void LobbyRestored() override { SetupButton(); }

    const NameOfButton nameOfButton;
};

}  // namespace vantorel
