/*
 * While enabled, flips the sprite at a steady beat and stretches it on every other flip.
 */
#include "stations/common/flicker.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"

namespace vantorel {
namespace {

constexpr float kFrameSeconds = 0.2f;
constexpr float kStretch = 1.08f;

}  // namespace

void Flicker::OnEnable() {
    Every(WhileEnabled(), kFrameSeconds, kFrameSeconds, [this] {
        auto& picture = GetObject().Require<SpriteRenderer>();
        const bool flipped = !(keepsSide ? picture.IsFlippedY() : picture.IsFlippedX());
        picture.SetFlip(!keepsSide && flipped, keepsSide && flipped);
        // The height is set from the width, not from the last height, so the stretch cannot build
        // up: a width of 1 alternates between 1.08 and 1.
        const float width = GetObject().Scale().x;
        GetObject().SetScale({width, flipped ? width * kStretch : width});
    });
}

}  // namespace vantorel
