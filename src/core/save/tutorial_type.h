#pragma once

#include "core/text/named_enum.h"

namespace vantorel {

/// One value for each lesson. The names are part of save keys.
NAMED_ENUM(TutorialType, FirstLevel, JobsLobby, ToDoLobby, ToDoTabletMenu, JobsTabletMenu, TeamUpgradesLobby,
           FirstTimeBurn, TryUpgrade, TimerDuration, CustomersDuration, CoinsGoal, LikesGoal, DishesGoal, CombosGoal,
           BurnProoferBoost, InstantCookBoost, PriceDoublerBoost, EasyComboBoost, ServeAllBoost, RefillAllBoost,
           TeamUpgrades, TeamUpgradesOldUser, Combo, ComboOldUser, DontBurnSecondaryGoal, DontLoseOrderSecondaryGoal,
           DontThrowAnythingSecondaryGoal, WinningPot, Quests, Season, ChestChallenge);

}  // namespace vantorel
