/*
 * Derives world bounds from the virtual Bounds, so an override changes both.
 */
#include "engine/render/graphic.h"

#include "engine/scene/object.h"

namespace engine {

Rect Graphic::Bounds() const {
    return GetObject().LocalRect();
}

Rect Graphic::WorldBounds() const {
    return GetObject().LocalToWorld().Bounds(Bounds());
}

}  // namespace engine
