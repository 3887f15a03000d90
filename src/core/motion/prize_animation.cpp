/*
 * Makes a picture with a particle trail in the active scene and flies it along a curve, destroying
 * it on arrival. `Create` resolves a name to a picture and passes it to `CreateWith`; the long
 * `Play` sets up the label and the start, then leaves the rest to the `PrizePath` one. All flights
 * end up in `Fly`, which keeps the path fixed to the screen, while what happens on landing is
 * added by its callers.
 */
#include "core/motion/prize_animation.h"

#include <algorithm>

#include "core/layers.h"
#include "core/sound/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

struct Prize {
    std::string_view name;
    std::string_view sprite;
};

/// What flies without being a prize that is won.
constexpr Prize kShownOnly[] = {{"Stars", "ui/star"}, {"serve", "fx/serve"}};

/// From this camera size on a prize grows with the view, so that it can still be seen.
constexpr float kFarCameraSize = 9;
constexpr float kFarGrowth = 1.5f;
constexpr float kCoinFlightTime = 3;
constexpr float kShakeTime = 1;
constexpr float kShakeStrength = 0.3f;

// The label needs a parent, as that is what shakes. An earlier shake is completed first, so that
// landings in quick succession each start from the resting scale.
void Count(Label& counter, int value) {
    Object& frame = *counter.GetObject().Parent();
    CompleteTweens(frame);
    ShakeScale(frame, kShakeTime, kShakeStrength);
    counter.SetText(std::to_string(value));
    SoundManager::PlaySFXSound(AllAudioType::GemsCollect);
}

}  // namespace

std::optional<Sprite> PrizeAnimationHolder::GetAnimationForPrize(PrizeType prizeType) const {
    const auto item = std::ranges::find(animations, prizeType, &PrizeAnimationItem::prizeType);
    if (item == animations.end()) return std::nullopt;
    return item->animationTemplate;
}

PrizeAnimation& PrizeAnimation::Create(std::string_view prizeName, Vec2 position) {
    std::optional<Sprite> picture;
    using motion::PrizeType;
    // The text must equal the enumerator's own name, so another spelling that the parser might
    // take falls through to `kShownOnly`. A type that parses but has no item in the holder, as
    // "BoosterAddTime" by default, ends in the throw.
    if (const auto type = TryParseEnum<PrizeType>(prizeName); type && prizeName == EnumName(*type)) {
        picture = Global<PrizeAnimationHolder>().GetAnimationForPrize(*type);
    } else if (const Prize* shown = std::ranges::find(kShownOnly, prizeName, &Prize::name);
               shown != std::end(kShownOnly)) {
        picture = Sprite(shown->sprite);
    }
    if (!picture) throw std::invalid_argument("Animation not found PrizeAnimation/" + std::string(prizeName));
    PrizeAnimation& animation = CreateWith(*picture, position);
    animation.GetObject().SetName(std::string(prizeName));
    return animation;
}

PrizeAnimation& PrizeAnimation::CreateWith(Sprite picture, Vec2 position) {
    Object& object = Scenes().Active().Root().AddChild("Prize", position);
    object.SetSorting(layer::kEffects);
    object.Add<ParticleEmitter>("PrizeTrail").Play();
    object.Add<SpriteRenderer>(picture);
    return object.Add<PrizeAnimation>();
}

void PrizeAnimation::Play(Vec2 startPosition, Vec2 middlePosition, Vec2 endPosition, Label* txtTarget, int currentValue,
                          int targetValue, float duration) {
    if (txtTarget) txtTarget->SetText(std::to_string(currentValue));
    // Must come before the other `Play`, which takes the object's present place as the start.
    GetObject().SetWorldPosition(startPosition);
    Play({.middle = middlePosition,
          .end = endPosition,
          .seconds = duration,
          .counter = txtTarget,
          .count = targetValue});
}

void PrizeAnimation::Play(PrizePath path) {
    const float farness = Camera::Main().Size() / kFarCameraSize;
    // At camera size 9 the factor is 1.5, at 12 it is 12 / 9 * 1.5 = 2; below 9 the scale is left
    // alone. It multiplies the present scale, so a scale set by the caller beforehand still
    // counts.
    if (path.growWhenFar && farness >= 1) GetObject().SetScale(GetObject().Scale() * farness * kFarGrowth);
    std::vector<Vec2> points{path.middle};
    if (path.end) points.push_back(*path.end);
    Tween flight = Fly(GetObject().WorldPosition(), std::move(points), path.seconds, path.ease);
    if (path.unscaled) flight.SetUnscaled();
    // Counter, count and callback are captured by value, so nothing after `Destroy` reads the
    // component.
    flight.OnComplete([this, counter = path.counter, count = path.count, landed = std::move(path.landed)] {
        GetObject().Destroy();
        if (counter) Count(*counter, count);
        if (landed) landed();
    });
}

// Has no far-camera growth, counter or callback: the coin just vanishes at the end.
void PrizeAnimation::PlayCoinAnimation(Vec2 startPosition, Vec2 middlePosition, Vec2 endPosition) {
    Fly(startPosition, {middlePosition, endPosition}, kCoinFlightTime).OnComplete([this] { GetObject().Destroy(); });
}

// The tween moves the object along world points as the camera saw them at launch. After each step
// `followCamera` turns that place into a screen point with the launch transform, kept in
// `toScreen`, and back into the world with the present camera. With a still camera the two cancel
// out.
Tween PrizeAnimation::Fly(Vec2 startPosition, std::vector<Vec2> path, float duration, Ease ease) {
    GetObject().SetWorldPosition(startPosition);
    // Counters stay where they are on the screen, so the path does too if the camera moves.
    const auto followCamera = [this, toScreen = Camera::Main().WorldToScreen()] {
        GetObject().SetWorldPosition(Camera::Main().ScreenToWorld(toScreen.Apply(GetObject().WorldPosition())));
    };
    return TweenPath(GetObject(), std::move(path), PathType::CatmullRom, duration, ease)
        .OnUpdate(followCamera)
        .EndWith(this);
}

}  // namespace vantorel
