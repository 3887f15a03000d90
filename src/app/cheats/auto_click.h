#pragma once

// The automatic tapper for developers, which keeps a kitchen's stations making food while the saved switch
// "AutoClickCheat" is on.

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace vantorel {

class IItemProducer;

/// Taps the station on its object whenever a tap would make something, while the level plays. With the switch off it
/// removes itself before the first frame.
class SecondIndridientAutoClick : public Component {
private:
    void Start() override;
    void Update() override;

    IItemProducer* secondIngridient = nullptr;
};

/// Gives every station of a kitchen that makes food on a tap its tapper, when cheats are enabled.
void AddAutoClickers(Object& root);

/// The switch on the cheat panel. It shows the saved state without telling, and a tap saves the new one, which the
/// next level reads.
namespace EnableAutoClickCheat {
engine::Toggle& Add(Object& parent, Vec2 size);
}

}  // namespace vantorel
