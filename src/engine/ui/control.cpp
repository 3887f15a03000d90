/*
 * Supplies the missing Collider on Awake and reports changes of the interactable state.
 */
#include "engine/ui/control.h"

#include "engine/input/collider.h"
#include "engine/scene/object.h"

namespace engine {

void Control::SetInteractable(bool value) {
    // The new value is stored before the hook runs, so OnInteractableChanged already reads it, and
    // setting the same value again calls nothing.
    if (std::exchange(interactable, value) != value) OnInteractableChanged();
}

void Control::Awake() {
    if (!GetObject().Get<Collider>()) GetObject().Add<Collider>();
}

}  // namespace engine
