#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace vantorel {

/// Brings a flame or bubbling oil to life by mirroring its picture a few times a second.
class Flicker : public Component {
public:
    /// For a picture that has a left and a right, such as oil that spatters to one side: it is mirrored top to
    /// bottom instead.
    bool keepsSide = false;

private:
    void OnEnable() override;
};

}  // namespace vantorel
