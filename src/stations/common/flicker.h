#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace vantorel {

/// Brings a flame or bubbling oil to life by mirroring its picture a few times a second.
class Flicker : public Component {
    void OnEnable() override;
};

}  // namespace vantorel
