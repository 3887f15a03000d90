/*
 * Tosses food along an arc into the bin, shrinks it on the way and shakes the bin as it lands. The
 * path, the shrinking, the destruction and the shake are not chained: they start together and
 * share the one duration.
 */
#include "stations/common/dustbin.h"

#include <algorithm>

#include "core/layers.h"
#include "core/motion/timed_effects.h"
#include "core/sound/sound_manager.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr Vec2 kMouth{0, 0.5f};
constexpr float kTossHeight = 1.2f;
/// The share of the way across at which the toss is highest.
constexpr float kTossPeak = 0.7f;
constexpr float kLandingScale = 0.3f;

}  // namespace

Dustbin& Dustbin::Of(const Object& object) {
    return *Ref(FindInChildren<Dustbin>(object.GetScene().Root()));
}

void Dustbin::Awake() {
    blackSmoke = AddEffect(GetObject(), "DustbinSmoke", kMouth);
}

void Dustbin::Swallow(Object& food, float seconds, std::string_view sound) {
    if (!sound.empty()) SoundManager::PlaySFXSound(sound);
    food.SetSorting(layer::kDefault, kitchen_order::kThrown);
    const Vec2 start = food.WorldPosition();
    const Vec2 mouth = GetObject().WorldPosition() + kMouth;
    // For food at (0, 0) and a mouth at (10, 1), the peak is at x = 0.7 * 10 = 7 and y = 1 + 1.2 =
    // 2.2.
    const Vec2 peak{glm::mix(start.x, mouth.x, kTossPeak), std::max(start.y, mouth.y) + kTossHeight};
    TweenPath(food, {peak, mouth}, PathType::CatmullRom, seconds, Ease::InOutSine);
    TweenScale(food, kLandingScale, seconds, Ease::InCubic);
    food.Add<DestroyWithDelay>(seconds);
    // Tied to the dustbin, as the food is destroyed at about this moment.
    After(this, seconds, [this] { kSoftShake.Play(GetObject()); });
}

void Dustbin::Smoke() {
    blackSmoke->Play();
}

}  // namespace vantorel
