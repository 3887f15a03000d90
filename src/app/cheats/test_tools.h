#pragma once

// Operations for developers that set up timed features, grant test gifts and write a room's progress. Only the cheat
// panel calls them.

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/services/gifts.h"

namespace vantorel {

namespace TestCustomGiftPack {
/// The gifts that a test pack takes its first ones from, one of each.
inline constexpr std::array<std::string_view, 17> kNames = {
    "AdditionalCustomers", "AdditionalTime", "BurnProofer",      "Coins",          "EasyCombo",        "Gems",
    "InstantCook",         "PriceDoubler",   "RefillTime",       "SecondChance",   "ServeAll",         "Stars",
    "UnlimBurnProofer",    "UnlimEasyCombo", "UnlimInstantCook", "UnlimitedLives", "UnlimPriceDoubler"};

/// The first `giftsCount` of kNames, count 1 each: none for 0 or less, all for 17 or more.
CustomGiftPack GetTestPack(int giftsCount);
}  // namespace TestCustomGiftPack

namespace OpenRoomCheat {
/// The rooms of the lobby.
inline constexpr std::array<std::string_view, 9> kKnownRooms = {"R1",    "R2",    "R3", "R4", "R5_A1",
                                                                "R5_A2", "R5_A3", "R6", "R7"};

/// Marks every task done up to the last group, which is left open unless `withLastTask`. The lobby shows it when
/// it loads again.
void OpenRoom(std::string_view roomKey, bool withLastTask);
/// Marks every task of the room not done.
void ResetRoom(std::string_view roomKey);
}  // namespace OpenRoomCheat

namespace MethodsForTesting {
void ClearWinningPots();
/// The weekend deal starts again at its first pack, and its state is saved at once.
void ClearWeekendDeal();
void ClearPiggiBank();
void GetUnlimitedLivesGift();
void GetWelcomeBackPack();
/// Adds, with the extra-coins bonus.
void SetTotalCoinsAmount(int amount);
void SetTotalGemsAmount(int amount);
void SetHappyHoursDayAgo();
/// Of the restaurant open in the lobby.
void ClearTeamUpgrade();
void SetLastIngameActivity48();
void SetLastIngameActivity72();
void AddUnlimitedBurnProoferBoost(int minutes);
void AddUnlimitedDoubleCoinsBoost(int minutes);
void AddUnlimitedInstantCookBoost(int minutes);
void AddUnlimitedEasyComboBoost(int minutes);
void GetCustomGiftPack(int count);
void SetPiggyBankCoins(int count);
void GetComboPack();
/// Taps the button of the chest challenge, when there is one, and 0.3 s later the lobby's "Jobs".
void TopMenuButtonsClick();
}  // namespace MethodsForTesting

/// A developer's actions, bound to one control: Raise runs them in order, when there are any.
struct TestingEvent {
    std::vector<std::function<void()>> ToDo;

    void Raise() const;
};

namespace ResetProgressCheat {
/// In a debug build, makes the advertising services ask for consent again at the next start; nothing else.
void Execute();
}  // namespace ResetProgressCheat

}  // namespace vantorel
