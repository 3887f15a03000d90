#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Tells when any graphic on or below its object comes into the main camera's view. It works it out from their
/// bounds late in each frame, so nothing needs to be drawn. Being disabled counts as leaving the view.
class VisibilityNotifier : public Component {
public:
    Signal<> becameVisible;

private:
    void LateUpdate() override;
    void OnDisable() override { visible = false; }

    bool visible = false;
};

}  // namespace engine
