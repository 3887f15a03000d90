/*
 * Searches an object and its children each frame for an enabled graphic whose bounds overlap the
 * camera's view, stopping at the first, and publishes only on the change from hidden to visible.
 */
#include "engine/render/visibility_notifier.h"

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

bool ShowsIn(const Object& object, const Rect& view) {
    // An inactive object hides its children too, so they are not searched.
    if (!object.IsActiveSelf()) return false;
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled()) continue;
        const Rect bounds = graphic->WorldBounds();
        // Bounds shrunk to a point, as of an empty sprite, do not count.
        if (bounds.min != bounds.max && bounds.Overlaps(view)) return true;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (ShowsIn(object.Child(i), view)) return true;
    }
    return false;
}

}  // namespace

void VisibilityNotifier::LateUpdate() {
    const bool wasVisible = std::exchange(visible, ShowsIn(GetObject(), Camera::Main().View()));
    if (visible && !wasVisible) becameVisible.Publish();
}

}  // namespace engine
