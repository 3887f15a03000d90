/*
 * Calls a component's hooks as its state changes: Refresh compares whether it should run with
 * whether it does, and SetEnabled, activity changes on the Object and NotifyDestroy all lead
 * there.
 */
#include "engine/scene/component.h"

#include "engine/base/fault.h"
#include "engine/runtime/global.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"

namespace engine {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    if (object) Refresh();
}

void Component::DestroyComponent() {
    Global<SceneTree>().Doom(*this);
}

void Component::Refresh() {
    // Awake may call SetEnabled; that nested call stops here, and the outer one reads the new
    // switch below.
    if (waking) return;
    if (!awake && !destroyed && object->IsActiveInHierarchy()) {
        awake = true;
        waking = true;
        whileEnabled.RenewLife();  // Awake may start routines.
        Guarded([this] { Awake(); });
        waking = false;
    }

    const bool shouldRun = awake && enabled && !destroyed && object->IsActiveInHierarchy();
    // Also ends the life lent to Awake when the component wakes disabled.
    if (!shouldRun) whileEnabled.EndLife();
    if (shouldRun == running) return;
    running = shouldRun;
    auto& tree = Global<SceneTree>();
    tree.InvalidateOrder();
    if (running) {
        if (!whileEnabled.GetLife().IsAlive()) whileEnabled.RenewLife();
        tree.Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::NotifyDestroy() {
    if (destroyed) return;
    // Set first, so that Refresh disables a running component and does not wake one that never
    // woke.
    destroyed = true;
    Refresh();
    if (awake) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
