/*
 * Runs one sweep in two stages, a waiting coroutine and then a tween that moves the shine from 0
 * to 1.
 */
#include "core/vfx/shimmer_vfx.h"

#include "engine/render/sprite_graphic.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"

namespace vantorel {

void ShimmerVFX::DoAnimation(float wait, std::function<void()> callback) {
    // The waiting stage is stopped as well, or it would later start a second sweep over the new
    // one.
    shim.Stop();
    sweep.Complete();
    if (IsActiveAndEnabled()) shim = SweepAfter(wait, std::move(callback));
}

Routine ShimmerVFX::SweepAfter(float wait, std::function<void()> callback) {
    if (wait > 0) co_await Seconds(wait);
    auto& picture = GetObject().Require<SpriteGraphic>();
    const auto moveStripe = [&picture](float progress) { picture.SetShine(progress); };
    sweep = TweenValue(picture, 0, 1, shimTime, moveStripe, Ease::Linear).OnComplete(std::move(callback));
}

}  // namespace vantorel
