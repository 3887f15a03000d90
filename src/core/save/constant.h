#pragma once

#include "core/prelude.h"

/// Names and values shared by the whole game. Existing saves hold these keys, so their odd spellings must stay.
namespace vantorel::Constant {

using Text = const char*;

inline constexpr Text GameName = "Vantorel";
inline constexpr Text InternalCsvPath = "InternalCSV/";

inline constexpr int MaxHearts = 5;
/// Gems for a full refill of lives.
inline constexpr int HeartRefillPrice = 10;
/// Seconds in which one life comes back.
inline constexpr int SecondsForNewLife = 1800;
/// The chest challenge's points for a win at each difficulty: normal, hard, very hard.
inline constexpr int ChestChallengePointsForWin[] = {1, 2, 3};
/// Coins that one gem is worth in mixed prices.
inline constexpr int GemsToCoinsConversionRateInt = 100;
inline constexpr float GemsToCoinsConversionRate = GemsToCoinsConversionRateInt;
/// Seconds between a station's cooking timer and its burning timer.
inline constexpr float PauseBetweenGreenAndRedTimer = 0;
/// Walking speed of customers before team upgrades.
inline constexpr float Character_Default_Speed = 4;
/// An offer that opened by itself at lobby start opens by itself again in the same run once more than these whole
/// minutes have passed.
inline constexpr int PurchaseDealReopenMinutes = 15;
inline constexpr int WeekendDealReopenMinutes = 10;
inline constexpr int DailyRewardsReopenMinutes = 20;
/// The piggy bank opens by itself at most once in these minutes, in one run or across runs.
inline constexpr int PiggyBankReopenMinutes = 16;

// Save keys: wallet, lives, progress and lobby.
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
inline constexpr Text TipsToToolsUpgrades = "TipsToToolsUpgrades";
inline constexpr Text HasUserPurchasedAnything = "HasUserPurchasedAnything";
inline constexpr Text IsNonPurchaserStep = "IsNonPurchaserStep";
/// Despite its name, the end of the unlimited-lives period.
inline constexpr Text freeUnlimitedLifeStartTime = "freeUnlimitedLifeStartTime";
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

// Save keys: time, retention and advertising.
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
inline constexpr Text SaveCollectedDailyBaonus = "NewCollectedDailyBaonus";
inline constexpr Text SaverewardedCount = "NewrewardedCount";
inline constexpr Text LastDailyBonusTime = "LastDailyBonusTime";
inline constexpr Text LastBonusTimemonthly = "LastBonusTimemonthly";
inline constexpr Text Finish = "Finish";
inline constexpr Text claimed = "claimed";

// Save keys: sound. 1 means off.
inline constexpr Text GameAudio = "_gameAudio";
inline constexpr Text GameSounds = "_gameSounds";
inline constexpr Text GameMusic = "_gameMusic";

// Save keys: each restaurant's next level, 1 when absent.
inline constexpr Text CurrentLevelOfGame = "_currentLevelOfGame";
inline constexpr Text CurrentLevelOfGameForFish = "_currentLevelOfGameforFish";
inline constexpr Text CurrentLevelOfGameForDonut = "_currentLevelOfGameforDonut";
inline constexpr Text CurrentLevelOfGameForHotDog = "_currentLevelOfGameForHotDog";
inline constexpr Text CurrentLevelOfGameForBreakfast = "_currentLevelOfGameForBreakfast";
inline constexpr Text CurrentLevelOfGameForLunch = "_currentLevelOfGameForLunch";
inline constexpr Text CurrentLevelOfGameForDessert = "_currentLevelOfGameForDessert";
inline constexpr Text CurrentLevelOfGameForSausages = "_currentLevelOfGameForSausages";
inline constexpr Text CurrentLevelOfGameForRibs = "_currentLevelOfGameForRibs";
inline constexpr Text CurrentLevelOfGameForDucks = "_currentLevelOfGameForDucks";
inline constexpr Text CurrentLevelOfGameForFishBurger = "_currentLevelOfGameForFishBurger";
inline constexpr Text CurrentLevelOfGameForFrench = "_currentLevelOfGameForFrench";
inline constexpr Text CurrentLevelOfGameForLobster = "_currentLevelOfGameForLobster";
inline constexpr Text CurrentLevelOfGameForPieSteak = "_currentLevelOfGameForPieSteak";
inline constexpr Text CurrentLevelOfGameForBaklava = "_currentLevelOfGameForBaklava";

// Scene names of the restaurants, which also identify them in tables and keys.
inline constexpr Text burgerRestaurant = "BurgerResturant";
inline constexpr Text fishRestaurant = "FishRestaurant";
inline constexpr Text donutRestaurant = "DonutResturant";
inline constexpr Text hotDogRestaurant = "HotDog";
inline constexpr Text breakfastRestaurant = "BreakFast";
inline constexpr Text lunchRestaurant = "Lunch";
inline constexpr Text dessertRestaurant = "Dessert";
inline constexpr Text sausagesRestaurant = "Sausages";
inline constexpr Text ribsRestaurant = "Ribs";
inline constexpr Text duckRestaurant = "Duck&Donuts";
inline constexpr Text fishburgerRestaurant = "Fish&Burger";
inline constexpr Text frenchRestaurant = "French";
inline constexpr Text lobsterRestaurant = "Lobster";
inline constexpr Text pieSteakRestaurant = "Pie&Steak";
inline constexpr Text baklavaRestaurant = "Baklava";

// Beginnings of each restaurant's equipment keys; an item's name follows.
inline constexpr Text Burger = "Burger_";
inline constexpr Text FishRestaurantShop = "FishRestaurant_";
inline constexpr Text Donut = "Donut_";
inline constexpr Text HotDog = "HotDog_";
inline constexpr Text Breakfast = "Breakfast_";
inline constexpr Text Lunch = "Lunch_";
inline constexpr Text Dessert = "Dessert_";
inline constexpr Text Sausages = "Sausages_";
inline constexpr Text Ribs = "Ribs_";
inline constexpr Text DUCK = "_Duck";
inline constexpr Text FishBurger = "_FishBurger";
inline constexpr Text French = "_French";
inline constexpr Text Lobster = "_Lobster";
inline constexpr Text PieSteak = "_PieSteak";
inline constexpr Text Baklava = "_Baklava";

// Beginnings of the upgrade-level keys of every restaurant, not only the first; an item's name follows.
inline constexpr Text Upgrade_GreenTimer = "Burger_Upgrade_GreenTimer";
/// Only in old saves: the shop folds it into the level above.
inline constexpr Text Upgrade_RedTimer = "Burger_Upgrade_RedTimer";
inline constexpr Text Upgrade_Automatic = "Burger_Upgrade_Automatic";

// Words of the team and character upgrade keys.
inline constexpr Text Team = "Team";
inline constexpr Text Speed = "Speed";
inline constexpr Text UpgradesLevel = "UpgradesLevel";

// Store products.
inline constexpr Text NoAds = "no_ads_normal";
inline constexpr Text NoAdsBonus = "no_ads_bonus";
inline constexpr Text finalPotSku = "cooking_pot";
inline constexpr Text BestOfferInAppSku[] = {
    "3timeslost100a",       "3timeslost100b",     "3timeslost250a",     "3timeslost250b",      "3timeslost350a",
    "3timeslost350b",       "3timeslost350plusa", "3timeslost350plusb", "5timeslost100a",      "5timeslost100b",
    "5timeslost250a",       "5timeslost250b",     "5timeslost350a",     "5timeslost350b",      "5timeslost350plusa",
    "5timeslost350plusb",   "noiaponetime100",    "noiaponetime250",    "noiaponetime350plus", "beginnerpack",
    "3timeslost350plusanew"};
inline constexpr Text LivesPackSku[] = {"livespack_p_level_0_100",    "livespack_p_level_101_200",
                                        "livespack_p_level_201_300",  "livespack_p_level_301_500",
                                        "livespack_p_level_501_plus", "livespack_np_level_0_100",
                                        "livespack_np_level_101_200", "livespack_np_level_201_300",
                                        "livespack_np_level_301_500", "livespack_np_level_501_plus"};
inline constexpr Text WeekendDealSku[] = {"wkend_p_s1", "wkend_p_s2", "wkend_p_s3", "wkend_p_s4", "wkend_np_s1"};
inline constexpr Text NewInappOfferSKU[] = {
    "gemsdeal_5gems",         "gemsdeal_27gems_30prc", "gemsdeal_130gems_10prc", "gemsdeal_27gems_20prc",
    "gemsdeal_60gems_30prc",  "gemsdeal_60gems_20prc", "gemsdeal_130gems_30prc", "gemsdeal_275gems_10prc",
    "gemsdeal_560gems_20prc", "gemsdeal_60gems_10prc", "gemsdeal_130gems_20prc", "gemsdeal_275gems_30prc",
    "gemsdeal_560gems_10prc"};
inline constexpr Text NewCoinsTreasureSKU[] = {
    "coinsdeal_1000coins_0prc",   "coinsdeal_3000coins_0prc",  "coinsdeal_3000coins_30prc", "coinsdeal_4500coins_0prc",
    "coinsdeal_4500coins_10prc",  "coinsdeal_4500coins_30prc", "coinsdeal_7000coins_10prc", "coinsdeal_7000coins_30prc",
    "coinsdeal_10000coins_10prc", "coinsdeal_10000coins_30prc"};
inline constexpr Text GoalFailedInApp[] = {"gf_30m_1000c", "gf_6h_2000c_3b", "gf_12h_1000c_10g_6b", "gf_24h_5000c_6b"};
inline constexpr Text DiscountedInappOfferSKU[] = {
    "discounted_5_gems",          "discounted_27_gems",          "discounted_60_gems",
    "discounted_130_gems",        "discounted_275_gems",         "discounted_560_gems",
    "discounted_700_gems",        "discounted_900_gems",         "discounted_initiation_pack",
    "discounted_apprentice_pack", "discounted_master_chef_pack", "discounted_best_chef_pack"};

}  // namespace vantorel::Constant
