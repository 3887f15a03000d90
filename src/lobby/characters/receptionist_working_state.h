#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// Emma at work behind her desk. Whenever she is shown she answers the phone, and again every 40 seconds.
class ReceptionistWorkingState : public Component {
public:
    /// Makes her with her feet at `spot`.
    static void Create(Object& spot);

private:
    void OnEnable() override;
};

}  // namespace vantorel
