#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/ui/spending_guard.h"
#include "driver/bot/cook_plan.h"
#include "driver/driver.h"
#include "driver/inspect.h"
#include "engine/input/hit_test.h"
#include "engine/runtime/time.h"
#include "level/engine/i_main_restaurant.h"

namespace vantorel {

/// A player who cooks at a steady pace and does not look up when a screen comes: a tap at every beat, on what the
/// kitchen needs while the level is in play, or on the spots that the finger keeps to; and, at every other beat, on
/// whatever on a screen of the level's end would spend, if a tap can reach it, as a finger that happens to land there
/// would.
class SteadyFinger {
public:
    static constexpr const char* kLevelScreens[] = {"FirstFailBoostUi", "GoalFailedUI", "TryAgainBoosts",
                                                    "GoalAchieveUI"};

    SteadyFinger(driver::Driver& driver, double pace, std::vector<Vec2> spots = {})
        : driver(driver), pace(pace), spots(std::move(spots)) {}

    /// Of the taps in the kitchen, one in this many is useful; the others go to the spot before once more, as a
    /// player's do who is not quick enough for the level.
    int cooksEvery = 1;

    /// Keeps tapping while the condition does not hold, at most for `seconds`. Returns whether it holds.
    bool TapUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine::Time::RealNow() + seconds;
        while (!done()) {
            if (engine::Time::RealNow() >= end) return false;
            Beat();
        }
        return true;
    }
    void TapFor(double seconds) {
        TapUntil([] { return false; }, seconds);
    }

    /// Whether a gem bank or a store's sheet has shown between two beats.
    bool openedSelling = false;
    /// The taps that landed on a control that spends.
    int spendingTaps = 0;

private:
    void Beat() {
        const double next = engine::Time::RealNow() + pace;
        std::optional<Vec2> point = ++beats % 2 == 0 ? Selling() : std::nullopt;
        if (!point) point = Spot();
        if (point) driver.Tap(*point);
        driver.Wait(static_cast<float>(std::max(0.0, next - engine::Time::RealNow())));
        openedSelling |= !driver::FindShown("InAppPanel").empty() || !driver::FindShown("StoreSheet").empty();
    }

    static bool InPlay() {
        const Ref<IMainRestaurant> level = IMainRestaurant::instance();
        return level && level->State() == GameplayState::BaseGameplay;
    }

    /// Whether it stands on one of the screens of a level's end.
    static bool OnALevelScreen(const Object& object) {
        for (const Object* above = &object; above; above = above->Parent()) {
            for (const char* screen : kLevelScreens) {
                if (above->Name() == screen) return true;
            }
        }
        return false;
    }

    std::optional<Vec2> Selling() {
        std::vector<Vec2> points;
        for (const driver::Tappable& tappable : driver::Tappables()) {
            if (tappable.object->Get<ui::SpendingGuard>() && OnALevelScreen(*tappable.object)) {
                points.push_back(tappable.screen);
            }
        }
        if (points.empty()) return std::nullopt;
        ++spendingTaps;
        return points[static_cast<size_t>(beats / 2) % points.size()];
    }

    std::optional<Vec2> Spot() {
        if (!spots.empty()) return spots[static_cast<size_t>(beats) % spots.size()];
        if (InPlay() && (++kitchenTaps % cooksEvery == 0 || !lastKitchen)) {
            for (const Object* object : driver::PlanTaps(*IMainRestaurant::instance())) {
                if (const std::optional<Vec2> point = FindTapPoint(*object)) return lastKitchen = point;
            }
        }
        return lastKitchen;
    }

    driver::Driver& driver;
    double pace;
    /// If any, the finger keeps to these, in turn, and cooks nothing.
    std::vector<Vec2> spots;
    std::optional<Vec2> lastKitchen;
    int beats = 0;
    int kitchenTaps = 0;
};

}  // namespace vantorel
