#include "level_rules/boosters/active_boost_visualizator.h"

#include <algorithm>

#include "core/motion/loop_chain.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/vfx/shimmer_vfx.h"
#include "core/vfx/vfx_system.h"
#include "engine/render/camera.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/boosters/boosts_resources.h"

namespace vantorel {
namespace {

constexpr float kIconSide = 70;
constexpr float kSlotPitch = 66;
constexpr float kBetweenIcons = 0.5f;
constexpr float kDeliverDuration = 1.5f;
constexpr float kStartScale = 3.2f;
constexpr float kGrowSeconds = 0.35f;
constexpr float kShineSeconds = 0.6f;
/// Above the counter, as a share of the view.
constexpr Vec2 kSpawnPoint{0.5f, 0.62f};

class BoostShiningAnimation : public AbstractRequestHandler {
public:
    float Begin() override {
        GetObject().Require<ShimmerVFX>().DoAnimation(0);
        PunchScale(GetObject(), {0.18f, 0.18f}, kShineSeconds, 3);
        return kShineSeconds;
    }
};

Object& AddBoostIcon(Object& parent, BoostType type, Vec2 position) {
    return ui::Icon(parent, BoostsResources::GetSprite(type), {.at = position, .size = Vec2{kIconSide}}).GetObject();
}

/// Flies the icon from the middle of the screen to where it stands now.
Tween DeliverBoostToPosition(Object& icon, float delay) {
    const Vec2 place = icon.Position();
    const Vec2 destination = icon.WorldPosition();
    const Vec2 spawnPoint = Camera::Main().View().At(kSpawnPoint);
    const Vec2 middlePoint{(spawnPoint.x + 2 * destination.x) / 3, (2 * spawnPoint.y + destination.y) / 3};
    icon.SetWorldPosition(spawnPoint);
    icon.SetScale(0);
    return Sequence(icon)
        .InsertCallback(delay, [] { SoundManager::PlaySFXSound("BoostChosen"); })
        .Insert(delay,
                TweenPath(icon, {middlePoint, destination}, PathType::CatmullRom, kDeliverDuration, Ease::InCubic))
        .Insert(delay, TweenScale(icon, kStartScale, kGrowSeconds, Ease::OutBack))
        .Insert(delay + kGrowSeconds, TweenScale(icon, 1, kDeliverDuration - kGrowSeconds, Ease::InSine))
        .AppendCallback([&icon, place] {
            // The window may have changed its size meanwhile.
            icon.SetPosition(place);
            VFXSystem::Instance().PlayOneShot("GoalHit", icon);
        });
}

}  // namespace

void ActiveBoostVisualizator::Awake() {
    GetEvent<RestaurantCookingStartedEvent>().Subscribe(this, &ActiveBoostVisualizator::DeliverNewBoosts);
    GetEvent<SpecialFeatureChangedEvent>().Subscribe(this, &ActiveBoostVisualizator::DeliverNewBoosts);
}

Routine ActiveBoostVisualizator::DeliverNewBoosts() {
    // Behind the pause menu nobody would see them fly.
    co_await Until([this] { return level.PauseState() != RestaurantPausable::All; });
    float delay = 0;
    for (BoostType type : BoostTypeHelper::taskDetailsBoosts) {
        if (!HasFlag(level.SpecialFeature(), GetSpecialGameplayFeature(type))) continue;
        if (std::ranges::count(activeBoosts, type) > 0) continue;
        ActivateBoost(type, delay);
        delay += kBetweenIcons;
    }
}

void ActiveBoostVisualizator::ActivateBoost(BoostType type, float delay) {
    const float slot = static_cast<float>(activeBoosts.size());
    activeBoosts.push_back(type);
    Object& icon = AddBoostIcon(GetObject(), type, {kIconSide / 2 + slot * kSlotPitch, 0});
    icon.Add<ShimmerVFX>(kShineSeconds);
    DeliverBoostToPosition(icon, delay).OnComplete([this, &icon] {
        if (!looper) looper = GetObject().Add<AnimationLoopChain>();
        looper->AddRequest(icon.Add<BoostShiningAnimation>());
        looper->StartCycle(looper->firstLaunchDelay);
    });
}

void SpendBoostOn(Object& target, BoostType type) {
    Object& icon = AddBoostIcon(target, type, {0, 0});
    icon.SetSorting(layer::kCoinLayer);
    DeliverBoostToPosition(icon, 0).OnComplete([&icon] {
        icon.Require<Image>().SetEnabled(false);
        VFXSystem::Instance().PlayOneShot("ButtonBoost", icon, [&icon] { icon.Destroy(); });
    });
}

}  // namespace vantorel
