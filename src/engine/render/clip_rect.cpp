/*
 * Finds the nearest enabled clip by walking from an object up through its parents, and narrows
 * that clip's rectangle by those further up. The walk relies on a shared list that clips join when
 * enabled and leave when disabled.
 */
#include "engine/render/clip_rect.h"

#include <vector>

#include "engine/runtime/global.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// There are only ever a few, so this is quicker than searching the components of every ancestor.
struct EnabledClips {
    // Plain pointers, so a clip must leave the list before it is destroyed.
    std::vector<const ClipRect*> all;
};

}  // namespace

const ClipRect* ClipRect::Over(const Object& object) {
    const auto& clips = Global<EnabledClips>().all;
    for (const Object* above = &object; above && !clips.empty(); above = above->Parent()) {
        for (const ClipRect* clip : clips) {
            if (&clip->GetObject() == above) return clip;
        }
    }
    return nullptr;
}

bool ClipRect::Shows(const Object& object, Vec2 worldPoint) {
    const ClipRect* clip = Over(object);
    return !clip || clip->WorldArea().Contains(worldPoint);
}

Rect ClipRect::WorldArea() const {
    const Rect own = GetObject().WorldRect();
    // The search starts at the parent, since from the object itself it could find this clip again
    // and recurse without end.
    const ClipRect* outer = GetObject().Parent() ? Over(*GetObject().Parent()) : nullptr;
    if (!outer) return own;
    const Rect around = outer->WorldArea();
    return {glm::max(own.min, around.min), glm::min(own.max, around.max)};
}

void ClipRect::OnEnable() {
    Global<EnabledClips>().all.push_back(this);
}

void ClipRect::OnDisable() {
    std::erase(Global<EnabledClips>().all, this);
}

}  // namespace engine
