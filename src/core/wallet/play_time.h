#pragma once

#include "core/save/date_time.h"
#include "engine/scene/component.h"

namespace vantorel {

/// Keeps this run's play time in the save store, with the times at which the player last left, and reports long runs
/// and the days on which the player came back.
class PlayTime : public Component {
public:
    /// When the player was last in the game. Absent or unreadable, it is now.
    static DateTime LastActivity();
    static void SetLastActivity(DateTime time);

private:
    void Awake() override;
    void Start() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;
};

}  // namespace vantorel
