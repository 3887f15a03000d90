/*
 * Drives a figure's clips through the routine in `cycle`: turns of idling and fidgeting, which a
 * reaction replaces for 2.4 seconds before they begin again.
 */
#include "shop/team/team_figure.h"

#include "core/scenes/scene_management.h"
#include "engine/animation/rig.h"
#include "engine/tasks/waits.h"

namespace vantorel {
namespace {

constexpr float kIdleSeconds = 3;
constexpr float kFidgetSeconds = 5;
constexpr float kReactionSeconds = 2.4f;

}  // namespace

void TeamUpgradeCharacterAnimation::React(std::string clip) {
    // Without this, a wait left over from the turns could end in the middle of the reaction and
    // start another clip.
    cycle.Stop();
    cycle = ReactAndCycle(std::move(clip));
}

Routine TeamUpgradeCharacterAnimation::ReactAndCycle(std::string clip) {
    Play(clip);
    co_await Seconds(kReactionSeconds);
    Play("Idle");
    cycle = Cycle();
}

Routine TeamUpgradeCharacterAnimation::Cycle() {
    // A low-end device never enters the loop, so after a reaction the figure stays in "Idle".
    while (!LowEndDevice::IsLowEndDevice()) {
        Play("Idle");
        co_await Seconds(kIdleSeconds);
        Play(dice.Chance(0.5f) ? "Animation_1" : "Animation_2");
        co_await Seconds(kFidgetSeconds);
    }
}

void TeamUpgradeCharacterAnimation::Play(const std::string& clip) const {
    GetObject().Require<Rig>().GetAnimator().Play(clip);
}

}  // namespace vantorel
