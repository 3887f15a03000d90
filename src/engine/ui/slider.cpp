/*
 * Turns a touch's world position into a fraction of the track's width and stores it, clamped to 0
 * to 1, in the observable.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

void Slider::SetShare(float value) {
    share.Set(std::clamp(value, 0.f, 1.f));
}

void Slider::Follow(const PointerEvent& event) {
    const Rect& track = GetObject().LocalRect();
    // A track without width would make the division below meaningless, so the share then stays as
    // it was.
    if (!IsInteractable() || track.Size().x <= 0) return;
    SetShare((GetObject().ToLocal(event.world).x - track.min.x) / track.Size().x);
}

}  // namespace engine
