#pragma once

#include "level_rules/screens/level_screen.h"

namespace vantorel {

/// Recalls the level's goals, and offers boosters, before the level starts afresh.
class TryAgainBoosts : public LevelScreen {
public:
    using LevelScreen::LevelScreen;

    /// The player has thought better of it.
    Signal<> OnClosed;

private:
    void Wire() override;
    void Close();
};

}  // namespace vantorel
