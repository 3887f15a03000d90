/*
 * Holds text keys as compile-time constants, grouped by the area that uses them. The values are
 * identifiers for looking a text up, not text to show, so changing one selects a different entry.
 * They follow no common pattern and have to be copied exactly, not derived from the constant's
 * name.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

/// Text keys that more than one feature uses.
namespace vantorel::LocalizationConsts {

namespace Shop {
inline constexpr std::string_view UnlocksAtLevelInfoKey = "bank_info_unlocksatlevel";
}  // namespace Shop

namespace Tutorial {
// The numbers in these three values do not follow the order of the constants.
inline constexpr std::string_view FirstLevelBreadKey = "Tutorial_12";
inline constexpr std::string_view FirstLevelMeatKey = "Tutorial_11";
inline constexpr std::string_view FirstLevelBurgerKey = "Tutorial_14";
inline constexpr std::string_view LobbyToDoKey = "newdialog5_tablet_1";
inline constexpr std::string_view TabletMenuFirstToDoKey = "newdialog5_tablet_2";
inline constexpr std::string_view QuestsButtonKey = "complete_all_quests";
inline constexpr std::string_view ComboTimerKey = "tut_combo";
inline constexpr std::string_view BurnSomethingKey = "burn_something_first_time";
inline constexpr std::string_view TryUpgradeKey = "so_close_upgrade";
inline constexpr std::string_view TimerDurationKey = "tut_timer";
inline constexpr std::string_view CustomersDurationKey = "tut_number_of_customers";
inline constexpr std::string_view CoinsGoalKey = "tut_coins_required";
// The first key of this pair has no number; only the second ends in one.
inline constexpr std::string_view LikesGoal1Key = "tut_likes";
inline constexpr std::string_view LikesGoal2Key = "tut_likes_2";
inline constexpr std::string_view DishesGoalKey = "tut_dishes";
inline constexpr std::string_view CombosGoalKey = "tutorial_combo_goal";
// The boost keys cannot be built from the words that BoostNameKey uses. PriceDoubler is
// "doublecoins" here and "pricedoubler" there, and RefillTime is "filltimer" here and
// "fillwaitingtime" there.
inline constexpr std::string_view BurnProoferBoostKey = "tut_boost_burnproofer";
// The constant's name lacks a "t" that the value has, so a search for one spelling misses the
// other.
inline constexpr std::string_view InstanCookBoostKey = "tut_boost_instantcook";
inline constexpr std::string_view PriceDoublerBoostKey = "tut_boost_doublecoins";
inline constexpr std::string_view EasyComboBoostKey = "tut_boost_easycombo";
// This key and the next have the prefix "tut_actionboost_", unlike the four boosts above.
inline constexpr std::string_view ServeAllBoostKey = "tut_actionboost_serveall";
inline constexpr std::string_view RefillTimeBoostKey = "tut_actionboost_filltimer";
inline constexpr std::string_view UpgradeWaiterKey = "tut_upgradewaiter_1";
inline constexpr std::string_view WaiterUpgradeAdditionalInfoKey = "tut_upgradewaiter_2";
inline constexpr std::string_view OldUserCombo1Key = "tut_oldusers_combo1";
inline constexpr std::string_view OldUserCombo2Key = "tut_oldusers_combo2";
inline constexpr std::string_view OldUserCombo3Key = "tut_oldusers_combo3";
inline constexpr std::string_view OldUserCombo4Key = "tut_oldusers_combo4";
// This pair is told apart by a final "a" or "b", where the combo keys above use numbers.
inline constexpr std::string_view OldUserWaiterUpgrades1Key = "tut_oldusers_waitersa";
inline constexpr std::string_view OldUserWaiterUpgrades2Key = "tut_oldusers_waitersb";
inline constexpr std::string_view SecondaryGoalDontBurnKey = "info_dontburn_playpop";
inline constexpr std::string_view SecondaryGoalDontLoseOrderKey = "info_dontloseorder_playpop";
inline constexpr std::string_view SecondaryGoalDontThrowAwayKey = "info_dontthrowaway_playpop";
}  // namespace Tutorial

}  // namespace vantorel::LocalizationConsts
