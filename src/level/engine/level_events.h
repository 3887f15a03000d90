#pragma once

#include "core/events/game_event.h"
#include "level/engine/level_types.h"

namespace vantorel {

enum class BoostType;

/// What a win gives besides coins and a star. Subscribers of `LevelCompletedEvent` may add to it.
struct LevelRewards {
    int SeasonCoins = 0;
};

struct LevelCompletedEventArgs {
    LevelCompletionStatus Status;
    LevelRewards& Rewards;
};

struct LeaveRestaurantEventArgs {
    LevelCompletionStatus Status;
};

/// The level is set up and its HUD is about to appear. Customers can be called from here on.
struct RestaurantStartPreparationEvent : GameEvent<> {};
/// Play has begun.
struct RestaurantCookingStartedEvent : GameEvent<> {};
/// A booster has taken effect in the running level.
struct BoostActivationGameEvent : GameEvent<BoostType> {};
/// A booster has added a `SpecialGameplayFeature`.
struct SpecialFeatureChangedEvent : GameEvent<> {};
/// Food that the lessons explain has burnt, in a level that goes on regardless.
struct ProductBurntEvent : GameEvent<> {};
/// A lost level is continued: what has burnt is cleared away.
struct DestroyAllItemInRestaurant : GameEvent<> {};
/// The player has declined to continue a lost level.
struct RestaurantPreLoseEvent : GameEvent<> {};
/// With Win or Loss. A loss may yet be continued, and end again.
struct LevelCompletedEvent : GameEvent<LevelCompletedEventArgs> {};
/// Once per attempt, when the player leaves or replays.
struct LeaveRestaurantEvent : GameEvent<LeaveRestaurantEventArgs> {};

}  // namespace vantorel
