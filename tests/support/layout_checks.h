#pragma once

#include "engine/base/geometry.h"
#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/scene/search.h"
#include "engine/text/label.h"

namespace vantorel {

/// What its pictures and texts cover; the sparks around them may fly where they like.
inline Rect Covered(const Object& object) {
    Rect covered{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    const auto add = [&covered](const Graphic* piece) {
        const Rect bounds = piece->WorldBounds();
        covered = {glm::min(covered.min, bounds.min), glm::max(covered.max, bounds.max)};
    };
    for (const Image* piece : FindAll<Image>(&object)) add(piece);
    for (const Label* piece : FindAll<Label>(&object)) add(piece);
    return covered;
}

/// Overlapping by more than a hair, which the wobbles of a bubble or a text may add.
inline bool Overlap(const Rect& a, const Rect& b) {
    constexpr Vec2 kHair{0.08f, 0.08f};
    return a.Grown(-kHair).Overlaps(b.Grown(-kHair));
}

}  // namespace vantorel
