/*
 * Plays a level by repeating one small decision. During base gameplay a step takes the first
 * planned object that has a point to tap, taps it and waits; with nothing to tap it just waits for
 * a glance. Autoplay repeats such steps until the level has a result, and throws after 600 seconds
 * on the Time::RealNow clock.
 */
#include "driver/bot/bot.h"

#include "core/model/level_data.h"
#include "driver/bot/cook_plan.h"
#include "engine/input/hit_test.h"
#include "engine/runtime/time.h"
#include "level/engine/i_main_restaurant.h"

namespace vantorel::driver {
namespace {

constexpr float kGlanceSeconds = 0.2f;
constexpr double kLongestLevelSeconds = 600;

}  // namespace

void CookOneStep(Driver& driver, float tapsPerSecond) {
    const Ref<IMainRestaurant> level = IMainRestaurant::instance();
    if (level && level->State() == GameplayState::BaseGameplay) {
        for (const Object* object : PlanTaps(*level)) {
            const std::optional<Vec2> point = FindTapPoint(*object);
            if (!point) continue;
            // Fixed before the tap, so the tap's own time counts towards the interval: at 2.5 taps
            // a second, a tap that takes 0.1 s leaves 0.3 s to wait.
            const double next = Time::RealNow() + 1 / tapsPerSecond;
            driver.Tap(*point);
            driver.Wait(static_cast<float>(next - Time::RealNow()));
            return;
        }
    }
    driver.Wait(kGlanceSeconds);
}

LevelScore Autoplay(Driver& driver, float tapsPerSecond) {
    const double deadline = Time::RealNow() + kLongestLevelSeconds;
    while (!IMainRestaurant::instance()->Result()) {
        if (Time::RealNow() > deadline) throw DriverError("the level does not end");
        CookOneStep(driver, tapsPerSecond);
    }
    const IMainRestaurant& level = *IMainRestaurant::instance();
    return {level.Result() == LevelCompletionStatus::Win, level.CurrentMainGoalValue(), level.Data().MainGoalValue};
}

}  // namespace vantorel::driver
