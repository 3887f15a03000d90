#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace vantorel {

/// While it lives, a second finger is ignored.
class SingleTouchOnly : public Component {
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vantorel
