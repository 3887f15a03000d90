#pragma once

#include "core/prelude.h"

/// Keys of the save store, and words of keys, that the code shares. Existing saves hold them, so their odd spellings
/// must stay; stored_keys.cpp says what each may hold. A restaurant's own keys are in its catalogue entry
/// (core/catalog/restaurants_config.h).
namespace vantorel::SaveKeys {

using Text = const char*;

// The wallet, lives, progress and the lobby.
inline constexpr Text Coin = "VantorelCoin";
inline constexpr Text TotalGems = "TotalGems";
inline constexpr Text Star = "VantorelStar";
/// Lives.
inline constexpr Text ConstantHearts = "VantorelHearts";
inline constexpr Text PlayerName = "PlayerName";
/// Levels won in the whole game.
inline constexpr Text TotalLevelNumberPlayed = "TotalLevelNumberPlayed";
inline constexpr Text PiggyBank = "piggybankcoin";
/// Levels lost since the last win.
inline constexpr Text FailuresSinceShopReminder = "TipsToToolsUpgrades";
inline constexpr Text HasUserPurchasedAnything = "HasUserPurchasedAnything";
inline constexpr Text IsNonPurchaserStep = "IsNonPurchaserStep";
/// The end of the unlimited-lives period, stored under a key that says start.
inline constexpr Text freeUnlimitedLifeEndTime = "freeUnlimitedLifeStartTime";
inline constexpr Text FirstQuests = "FirsttimeQuestCollected";
inline constexpr Text HasFacebookLoginRewardCollected = "HasFacebookLoginRewardCollected";
inline constexpr Text HappyHours = "HappyHours";
/// Ends the key of a gift flag.
inline constexpr Text AsGift = "AsGift";
inline constexpr Text Pan2Unlock = "Burger_Pan_2";
/// "true" once the five lobby positions below have been stored.
inline constexpr Text DataSaved = "VantorelDataSaved";
inline constexpr Text CameraPosX = "VantorelCameraPosX";
inline constexpr Text CameraPosY = "VantorelCameraPosY";
inline constexpr Text CameraOrthographicSize = "VantorelCameraOrthographicSize";
inline constexpr Text TobrinPosX = "VantorelTobrinPosX";
inline constexpr Text TobrinPosY = "VantorelTobrinPosY";
inline constexpr Text Agreement = "Agreement";

// Time, retention and advertising.
inline constexpr Text FirstOpen_Time = "First_Open_Time";
inline constexpr Text FirstGameOpen = "FirstGameOpen";
/// Play time of this run.
inline constexpr Text TotalGameTime = "TotalGameTime";
inline constexpr Text GameTime_Timer = "GameTime_Timer";
inline constexpr Text LastGameClosedTime = "LastGameClosedTime";
inline constexpr Text LastGamePausedTime = "LastGamePausedTime";
inline constexpr Text Retention_LastOpenDate = "Retention_LastOpenDate";
/// Number of later days on which the game was opened.
inline constexpr Text RetentionValue = "RetentionValue";
inline constexpr Text Hearts_AdWatchCounter = "Hearts_AdWatchCounter";
inline constexpr Text Hearts_IsFirstAdWatched = "Hearts_IsFirstAdWatched";
inline constexpr Text WatchVideoForHearts_LastTime = "WatchVideoForHearts_LastTime";
inline constexpr Text LastInterstitialAdTime = "LastInterstitialAdTime";
inline constexpr Text GiftSpawn_LastTime = "GiftSpawn_LastTime";
inline constexpr Text GiftVideoWatchCount = "GiftVideoWatchCount";
inline constexpr Text IsPlayButtonClickedFirstTime = "IsPlayButtonClickedFirstTime";
inline constexpr Text SaveCollectedDailyBonus = "NewCollectedDailyBaonus";
inline constexpr Text SaverewardedCount = "NewrewardedCount";
inline constexpr Text LastDailyBonusTime = "LastDailyBonusTime";
inline constexpr Text LastBonusTimemonthly = "LastBonusTimemonthly";
inline constexpr Text Finish = "Finish";
inline constexpr Text claimed = "claimed";

// Sound. 1 means off.
inline constexpr Text GameAudio = "_gameAudio";
inline constexpr Text GameSounds = "_gameSounds";
inline constexpr Text GameMusic = "_gameMusic";

// Beginnings of the upgrade-level keys of every restaurant, not only the first; an item's name follows.
inline constexpr Text Upgrade_GreenTimer = "Burger_Upgrade_GreenTimer";
/// Only in old saves: the shop folds it into the level above.
inline constexpr Text Upgrade_RedTimer = "Burger_Upgrade_RedTimer";
inline constexpr Text Upgrade_Automatic = "Burger_Upgrade_Automatic";

// Words of the team and character upgrade keys.
inline constexpr Text Team = "Team";
inline constexpr Text Speed = "Speed";
inline constexpr Text UpgradesLevel = "UpgradesLevel";

}  // namespace vantorel::SaveKeys
