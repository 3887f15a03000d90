/*
 * Hands the clip and its offset to the Animator before the component that holds both is destroyed.
 */
#include "core/motion/idle_animation.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace vantorel {

void IdleAnimation::Execute() {
    GetObject().Require<Animator>().Play(trigger, from);
    DestroyComponent();
}

}  // namespace vantorel
