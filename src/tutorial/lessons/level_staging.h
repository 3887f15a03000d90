#pragma once

#include <functional>
#include <optional>

#include "level/engine/i_main_restaurant.h"
#include "tutorial/tutorial_screen.h"

/// What lessons do to the running level.
namespace vantorel::lessons {

/// Over the counter, and below the customers.
inline constexpr Vec2 kOverCounter{0, -290};
/// Above the counter, on the side where no staged customer stands.
inline constexpr Vec2 kOverCustomers{-330, 130};

inline constexpr int kLastSpot = 3;
inline constexpr auto kAllButMovement = Without(RestaurantPausable::All, RestaurantPausable::CharacterMovement);

IMainRestaurant& Level();

std::function<void()> Pause(RestaurantPausable paused);
/// Lets the level run as usual again, unless it has ended meanwhile.
void Resume();

/// Puts Flynn and Jenny on the last two spots, with that share of their patience used.
void CallFlynnAndJenny(std::optional<float> elapsedTime = {});

}  // namespace vantorel::lessons
