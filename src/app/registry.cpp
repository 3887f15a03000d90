#include "app/registry.h"

#include "core/prelude.h"
#include "core/scenes/scene_contracts.h"
#include "core/scenes/scene_management.h"
#include "core/screens/loading_screen.h"
#include "core/screens/main_menu.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"

namespace vantorel {

// The one list that knows every feature.
void RegisterFeatures() {
    Global<Templates>().Register(SceneManagement::kLoadingScreen, WireLoadingScreen);
    Scenes().Register(scene_names::kMainMenu, MainMenu::Wire);
    Scenes().Register("Landing", [](Object&) {});
}

}  // namespace vantorel
