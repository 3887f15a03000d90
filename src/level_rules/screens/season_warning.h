#pragma once

namespace vantorel {

/// Giving a level up loses its season progress, so while a season runs the first press only warns.
class SeasonWarning {
public:
    /// False, with the warning shown, when the player has to press again.
    bool Confirm();

private:
    bool closePressed = false;
};

}  // namespace vantorel
