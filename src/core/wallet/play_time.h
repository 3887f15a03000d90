#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace vantorel {

/// Keeps this run's play time in the save store, with the times at which the player last left, and reports long runs
/// and the days on which the player came back.
class PlayTime : public Component {
private:
    void Awake() override;
    void Start() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;
};

}  // namespace vantorel
