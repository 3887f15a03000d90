#pragma once

#include <type_traits>

#include "core/prelude.h"

namespace vantorel {

/// Dishes, likes and coins count only in BaseGameplay.
enum class GameplayState { Init, BaseGameplay, ShowingPopup };

enum class LevelCompletionStatus { Win, Loss, Interrupted };

/// Flags that boosters switch on for the rest of a level.
enum class SpecialGameplayFeature {
    NoFeature = 0,
    MealsCantBurn = 1,
    MealsCookInstantly = 2,
    AdditionalMoney = 4,
    EasierCombo = 8,
};

/// Flags for the parts of a level that can stand still.
enum class RestaurantPausable {
    None = 0,
    CharacterTimers = 1,
    CharacterCreation = 2,
    GoalTimer = 4,
    ToolTimers = 8,
    CharacterMovement = 16,
    All = 511,
};

template <class Enum>
concept LevelFlags = std::is_same_v<Enum, SpecialGameplayFeature> || std::is_same_v<Enum, RestaurantPausable>;

template <LevelFlags Enum>
constexpr Enum operator|(Enum a, Enum b) {
    return static_cast<Enum>(static_cast<int>(a) | static_cast<int>(b));
}

template <LevelFlags Enum>
constexpr Enum Without(Enum set, Enum flags) {
    return static_cast<Enum>(static_cast<int>(set) & ~static_cast<int>(flags));
}

template <LevelFlags Enum>
constexpr bool HasFlag(Enum set, Enum flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace vantorel
