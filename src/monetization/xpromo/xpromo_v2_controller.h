#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace vantorel {

/// Sits on the lobby: when it wakes it sets the due flag of the full-screen cross-promotion every so many wins, and
/// each time the lobby opens with the flag set it has the creative prepared.
class XPromoV2Controller : public Component {
public:
    void Awake() override;
    /// Shows the prepared creative when one is due.
    void ShowPopup();

    /// Whether the flag is due after `levelsWon` wins at that trigger: 0 never, -1 always.
    static bool IsDue(int levelsWon, int trigger);
};

}  // namespace vantorel
