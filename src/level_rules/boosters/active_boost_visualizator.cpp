/*
 * Shows boosters flying from the middle of the view to their place in the HUD. Two events, the
 * start of cooking and a change of features, lead to the same routine, which compares the level's
 * feature flags with the icons already in the row and brings in what is missing. Each icon that
 * lands joins one shared loop that makes the row shine. SpendBoostOn reuses the flight for
 * boosters that are used up at once, and destroys the icon at the end.
 */
#include "level_rules/boosters/active_boost_visualizator.h"

#include <algorithm>

#include "core/catalog/boost_type.h"
#include "core/motion/loop_chain.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/vfx/shimmer_vfx.h"
#include "core/vfx/vfx_system.h"
#include "core/wallet/boosts_resources.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/hud/shout.h"

namespace vantorel {
namespace {

constexpr float kIconSide = 54;
constexpr float kSocketSide = 72;
// Less than the socket's side, so neighbouring sockets overlap by 4.
constexpr float kSlotPitch = 68;
// Seconds between two departures. It is shorter than a flight, so several icons are in the air
// together: three leave at 0, 0.5 and 1 and the last lands at 2.5.
constexpr float kBetweenIcons = 0.5f;
constexpr float kDeliverDuration = 1.5f;
constexpr float kStartScale = 4.2f;
// Part of the flight's 1.5 seconds, not added to it: shrinking back gets the remaining 1.15. It
// must stay below kDeliverDuration.
constexpr float kGrowSeconds = 0.35f;
constexpr float kShineSeconds = 0.6f;
/// Above the counter, as a share of the view.
constexpr Vec2 kSpawnPoint{0.5f, 0.68f};
// A share of the view's width for each step of `shift`. Four icons, the most that can arrive
// together, have shifts from -1.5 to 1.5 and so appear between 0.185 and 0.815 of the width.
constexpr float kSpawnPitch = 0.21f;
constexpr Vec2 kNameOffset{0, -150};
constexpr float kNameSeconds = 0.7f;

class BoostShiningAnimation : public AbstractRequestHandler {
public:
    // Returns the length of the punch, so the reported time matches the movement.
    float Begin() override {
        GetObject().Require<ShimmerVFX>().DoAnimation(0);
        PunchScale(GetObject(), {0.18f, 0.18f}, kShineSeconds, 3);
        return kShineSeconds;
    }
};

Object& AddBoostIcon(Object& parent, BoostType type, Vec2 position) {
    return ui::Icon(parent, BoostsResources::GetSprite(type), {.at = position, .size = Vec2{kIconSide}}).GetObject();
}

/// Names the booster under the spot where it pops up.
void Announce(Object& icon, BoostType type, Vec2 spawnPoint) {
    Object& canvas = ui::CanvasOf(icon);
    // The flight is reckoned in world units, but the shout is placed in the canvas's own
    // coordinates.
    const Vec2 spot = canvas.ToLocal(spawnPoint);
    Shout(canvas, BoostNameKey(type), 46, spot + kNameOffset, kNameSeconds);
    SoundManager::PlaySFXSound("BoostChosen");
    Global<VFXSystem>().PlayOneShot("WaiterHighlight", icon);
}

/// Flies the icon to where it stands now, from `shift` places right of the middle of the screen.
Tween DeliverBoostToPosition(Object& icon, BoostType type, float delay = 0, float shift = 0) {
    // The icon must already stand at its goal when the flight is made. The world position steers
    // the path; the local one is kept to settle the icon at the end.
    const Vec2 place = icon.Position();
    const Vec2 destination = icon.WorldPosition();
    const Vec2 spawnPoint = Camera::Main().View().At(kSpawnPoint + Vec2{shift * kSpawnPitch, 0});
    // Two thirds of the way across but one third of the way up, which bends the path. From (0, 3)
    // to (-6, 9) it passes through (-4, 5).
    const Vec2 middlePoint{(spawnPoint.x + 2 * destination.x) / 3, (2 * spawnPoint.y + destination.y) / 3};
    icon.SetWorldPosition(spawnPoint);
    // Keeps the icon invisible until its delay has passed and it starts to grow.
    icon.SetScale(0);
    return Sequence(icon)
        .InsertCallback(delay, [&icon, type, spawnPoint] { Announce(icon, type, spawnPoint); })
        .Insert(delay,
                TweenPath(icon, {middlePoint, destination}, PathType::CatmullRom, kDeliverDuration, Ease::InCubic))
        .Insert(delay, TweenScale(icon, kStartScale, kGrowSeconds, Ease::OutBack))
        .Insert(delay + kGrowSeconds, TweenScale(icon, 1, kDeliverDuration - kGrowSeconds, Ease::InSine))
        .AppendCallback([&icon, place] {
            // The window may have changed its size meanwhile.
            icon.SetPosition(place);
            Global<VFXSystem>().PlayOneShot("GoalHit", icon);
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
    // Nothing waits from here on, so looking into `activeBoosts` and adding to it happen in one
    // go. Two runs released by the same end of a pause therefore cannot both bring in the same
    // booster.
    std::vector<BoostType> arrivals;
    for (BoostType type : BoostTypeHelper::taskDetailsBoosts) {
        const bool isActive = HasFlag(level.SpecialFeature(), GetSpecialGameplayFeature(type));
        if (isActive && std::ranges::count(activeBoosts, type) == 0) arrivals.push_back(type);
    }
    // Centres the group: three arrivals get the shifts -1, 0 and 1, two get -0.5 and 0.5, and a
    // single one gets 0.
    const float middle = static_cast<float>(std::ssize(arrivals) - 1) / 2;
    for (float place = 0; BoostType type : arrivals) {
        ActivateBoost(type, place * kBetweenIcons, place - middle);
        ++place;
    }
}

void ActiveBoostVisualizator::ActivateBoost(BoostType type, float delay, float shift) {
    // Read before the booster is added, so the first slot is 0. Socket centres then lie at 34,
    // 102, 170 and so on.
    const float slot = static_cast<float>(activeBoosts.size());
    activeBoosts.push_back(type);
    Object& socket = ui::Panel(GetObject(), "Socket", "ui/medal",
                               {.at = {(slot + 0.5f) * kSlotPitch, 0}, .size = Vec2{kSocketSide}});
    Object& icon = AddBoostIcon(socket, type, {0, 2});
    // In front of the sockets that it passes.
    icon.SetSorting(layer::kTopPanel, 1);
    // BoostShiningAnimation requires this component on the same object once its turn comes.
    icon.Add<ShimmerVFX>(kShineSeconds);
    DeliverBoostToPosition(icon, type, delay, shift).OnComplete([this, &icon] {
        // Later icons join the loop that the first one made.
        if (!looper) looper = GetObject().Add<AnimationLoopChain>();
        looper->AddRequest(icon.Add<BoostShiningAnimation>());
        looper->StartCycle(looper->firstLaunchDelay);
    });
}

// The icon becomes a child of the target and flies to its centre. No socket is made and
// `activeBoosts` is not touched.
void SpendBoostOn(Object& target, BoostType type) {
    Object& icon = AddBoostIcon(target, type, {0, 0});
    icon.SetSorting(layer::kCoinLayer);
    DeliverBoostToPosition(icon, type).OnComplete([&icon] {
        // Just the picture goes at once. The object stays until the effect played on it has
        // finished, and is destroyed by the effect's callback.
        icon.Require<Image>().SetEnabled(false);
        Global<VFXSystem>().PlayOneShot("ButtonBoost", icon, [&icon] { icon.Destroy(); });
    });
}

}  // namespace vantorel
