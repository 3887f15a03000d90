#include "core/motion/timed_effects.h"

#include "engine/render/sprite_graphic.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"

namespace vantorel {

void ObjectShowTime::OnEnable() {
    After(WhileEnabled(), timeToHide, [this] { GetObject().SetActive(false); });
}

// Hidden with its parent, it must not come back with it.
void ObjectShowTime::OnDisable() {
    GetObject().SetActive(false);
}

Routine SpriteAnimation::Animate() {
    const Ref<SpriteGraphic> picture = GetObject().Require<SpriteGraphic>();
    picture->SetEnabled(true);
    co_await Seconds(times.startGap);
    while (true) {
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            picture->SetSprite(sequence[i]);
            co_await Seconds(times.gap);
        }
        co_await Seconds(times.repeatDelay);
    }
}

}  // namespace vantorel
