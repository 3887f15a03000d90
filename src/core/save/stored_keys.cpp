#include "core/save/stored_keys.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/catalog/boost_type.h"
#include "core/catalog/restaurants_config.h"
#include "core/save/player_stats.h"
#include "core/save/save_keys.h"
#include "core/text/named_enum.h"
#include "core/text/parse.h"

namespace vantorel {
namespace {

using Of = StoredKind::Of;

/// A name, a flag, a number, a time or an id.
constexpr size_t kLongestShort = 256;
/// A feature's state, written as JSON, or a damaged one kept aside.
constexpr size_t kLongestLong = 64 << 10;

constexpr StoredKind kShort{Of::Short};
constexpr StoredKind kLong{Of::Long};
constexpr StoredKind kAmount{Of::Count, 0, PlayerStatHolder::kMost};
/// A restaurant's next level is counted from 1.
constexpr StoredKind kNextLevel{Of::Count, 1, PlayerStatHolder::kMost};

/// In a pattern, '*' stands for any run of characters and '#' for one or more digits.
struct Entry {
    std::string pattern;
    StoredKind kind;
};

/// The keys of features' saved states, each written as JSON. Any key kept aside as damaged, under its name and
/// ".damaged", may hold as much.
const char* const kStates[] = {"QuestsState",    "PurhaseDeals",     "CharactersState", "WeekendDealState",
                               "ChestChallenge", "*Season_Progress", "PendingGifts"};

/// Every other key, old ones that are still migrated among them. The equipment of each restaurant, its team and its
/// characters' upgrades, the rooms' tasks, and the marks that something has been shown once go by patterns.
const char* const kShorts[] = {
    // The wallet, lives, progress and the lobby.
    SaveKeys::PlayerName, SaveKeys::FailuresSinceShopReminder, SaveKeys::HasUserPurchasedAnything,
    SaveKeys::IsNonPurchaserStep, SaveKeys::freeUnlimitedLifeEndTime, SaveKeys::FirstQuests,
    SaveKeys::HasFacebookLoginRewardCollected, SaveKeys::HappyHours, SaveKeys::DataSaved, SaveKeys::CameraPosX,
    SaveKeys::CameraPosY, SaveKeys::CameraOrthographicSize, SaveKeys::TobrinPosX, SaveKeys::TobrinPosY,
    SaveKeys::Agreement, "RuvizaveduPosX", "RuvizaveduPosY", "AnimationState", "UnsettledTaskStars",
    "BuildingFinishedShown", "TotalTasks", "TabletToDoShowed", "ToDoWatchAd", "*_converssionNumber", "HeartDateTime",
    "firstTimeingameforhearts", "EntranceDoor", "EntranceWall", "R#G", "R#_T#", "R#_O#", "R#_A#G", "R#_A#_T#",
    "R#_A#_O#", "AsseteBundleDownlodeComplete_*", "*Difficulty", "*_UnlockShown", "restaurant_*_opened",
    // Time, retention and advertising.
    SaveKeys::FirstOpen_Time, SaveKeys::FirstGameOpen, SaveKeys::TotalGameTime, SaveKeys::GameTime_Timer,
    SaveKeys::LastGameClosedTime, SaveKeys::LastGamePausedTime, SaveKeys::Retention_LastOpenDate,
    SaveKeys::RetentionValue, SaveKeys::Hearts_AdWatchCounter, SaveKeys::Hearts_IsFirstAdWatched,
    SaveKeys::WatchVideoForHearts_LastTime, SaveKeys::LastInterstitialAdTime, SaveKeys::GiftSpawn_LastTime,
    SaveKeys::GiftVideoWatchCount, SaveKeys::IsPlayButtonClickedFirstTime, SaveKeys::SaveCollectedDailyBonus,
    SaveKeys::SaverewardedCount, SaveKeys::LastDailyBonusTime, SaveKeys::LastBonusTimemonthly, "GameOpen",
    "FirstTimeGameOpened", "GiftSpawn_FirstTime", "InterstitialCountForDay", "TotalNumberOfAdsShown", "RateUsPopup",
    "Time_Spent_To_Level_#", "Time_Spent_In_Hours_#", "IsUserOld", "UserAlreadyProcessedAfterGameOverhaulPrefKey",
    "FirstDayOfWeek", "AutoClickCheat", "Language",
    // Sound; 1 means off.
    SaveKeys::GameAudio, SaveKeys::GameSounds, SaveKeys::GameMusic,
    // Lessons.
    "Tutorial*", "tutorial*", "Prolog*", "lobbyTutorialCompleted", "winingPotTutorial", "chestchallenge_tutorial",
    "collect_coin_tutorial", "*_introduced",
    // Boosters, gifts and daily rewards.
    "UnlimitedBoost*", "*AsGift", "*_rewardedTimer", "#", "claimed#", "Finish#", "CollectedDailyBaonus",
    "DailyRewardsLastOpenedDate", "NextChallenge", "TestSeasonStart", "DailyQuest*", "GeneralQuest*",
    // Purchases and offers.
    "GrantedTransaction_*", "buyfirsttimeinappitem", "discountBought*", "*PurchaserLivesPack#", "*EndTime",
    "NoAdsShown", "NoAdsBought", "PurchaseDealLastOpenedDate", "WeekendDealLastOpenedDate", "WeekendDeelLastOpenTime",
    "WeekenDealsActive", "WinningPotIntervalTime", "CurrentpotIndex", "LastWiningPotTime",
    "winingPotTimerResetValueTime", "PiggyBankCompleted", "PiggyBankLastOpenedDate", "PiggyBankStep#RewardCollected",
    "FreeGemsPopupSkipCountValue", "OpenV2Popup", "XPromoTimer", "ShareOnFacebook", "InAppDone", "GoalAd",
    // Each restaurant's team and characters.
    "*_Team", "*_TeamUpgradesLevel", "*_TeamSpeed", "*UpgradesLevel_*"};

std::vector<Entry> MakeTable() {
    std::vector<Entry> table = {{SaveKeys::Coin, kAmount},
                                {SaveKeys::TotalGems, kAmount},
                                {SaveKeys::Star, kAmount},
                                {SaveKeys::ConstantHearts, kAmount},
                                {SaveKeys::PiggyBank, kAmount},
                                {SaveKeys::TotalLevelNumberPlayed, kAmount},
                                // Old names of two boosters' counts, which the save is migrated from as it is loaded.
                                {"WaiterTimeRefill", kAmount},
                                {"ServeAll", kAmount}};
    for (const auto& restaurant : RestaurantsConfig::Restaurants()) table.push_back({restaurant.prefsKey, kNextLevel});
    for (const BoostType boost : EnumValues<BoostType>()) {
        table.push_back({BoostCountKey(boost), kAmount});
    }
    // A key that a pattern below also matches takes the kind above.
    for (const char* state : kStates) table.push_back({state, kLong});
    table.push_back({"*.damaged", kLong});
    for (const char* key : kShorts) table.push_back({key, kShort});
    // Each restaurant's equipment, whose items' names and levels follow its beginning.
    for (const auto& restaurant : RestaurantsConfig::Restaurants()) {
        table.push_back({std::string(restaurant.equipmentPrefix) + "*", kShort});
    }
    return table;
}

const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = MakeTable();
    return table;
}

bool Matches(std::string_view pattern, std::string_view key) {
    if (pattern.empty()) return key.empty();
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    switch (pattern.front()) {
        case '*':
            for (size_t skipped = 0; skipped <= key.size(); ++skipped) {
                if (Matches(pattern.substr(1), key.substr(skipped))) return true;
            }
            return false;
        case '#':
            for (size_t digits = 1; digits <= key.size() && isDigit(key[digits - 1]); ++digits) {
                if (Matches(pattern.substr(1), key.substr(digits))) return true;
            }
            return false;
        default:
            return !key.empty() && key.front() == pattern.front() && Matches(pattern.substr(1), key.substr(1));
    }
}

}  // namespace

size_t StoredKind::Longest() const {
    return of == Of::Long ? kLongestLong : kLongestShort;
}

std::optional<StoredKind> FindStoredKind(std::string_view key) {
    const auto& table = Table();
    const auto found = std::ranges::find_if(table, [key](const Entry& entry) { return Matches(entry.pattern, key); });
    return found == table.end() ? std::nullopt : std::optional(found->kind);
}

std::optional<std::string> ClampedCount(std::string_view key, std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<StoredKind> kind = FindStoredKind(key);
    if (!kind || kind->of != Of::Count) return std::nullopt;
    const std::optional<int> value = TryParseInt(text);
    // A level of 1 would hide the damage, which the model puts right from the levels won in all.
    const int least = std::min(kind->least, 0);
    if (value && *value >= least && *value <= kind->most) return std::nullopt;
    return std::to_string(std::clamp(value.value_or(0), least, kind->most));
}

}  // namespace vantorel
