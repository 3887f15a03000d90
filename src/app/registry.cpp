#include "app/registry.h"

#include "core/prelude.h"
#include "engine/scene/scene_manager.h"

namespace vantorel {

// The one list that knows every feature.
void RegisterFeatures() {
    Scenes().Register("Landing", [](Object&) {});
}

}  // namespace vantorel
