/*
 * Holds the steps of a singleton component that need no template: hosting it, keeping its object
 * through scene loads, and turning away a duplicate.
 */
#include "core/hub/mono_singleton.h"

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"

namespace vantorel::singletons {

Object& MakeHost(const std::type_info& type) {
    return Scenes().Persistent().AddChild(TypeName(type) + " Instance");
}

void KeepAcrossScenes(Object& host) {
    // A host from MakeHost is already under the persistent object and needs nothing more.
    if (host.Parent() != &Scenes().Persistent()) Scenes().KeepAcrossScenes(host);
}

void RefuseSecond(Component& second, const std::type_info& type) {
    LogError("Attempting to create a second instance of a singleton ({} !", TypeName(type));
    second.SetEnabled(false);
    second.DestroyComponent();
}

}  // namespace vantorel::singletons
