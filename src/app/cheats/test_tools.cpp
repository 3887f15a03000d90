/*
 * Carries out the actions behind the developer panel, mostly by writing saved values or calling
 * the wallet, boost and gift code directly. Opening or resetting a room reads its task groups from
 * a table and writes one state per task and one current group per room. The top menu action
 * instead looks up live buttons by name and clicks them.
 */
#include "app/cheats/test_tools.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/catalog/boost_type.h"
#include "core/model/progress.h"
#include "core/model/team_levels.h"
#include "core/save/date_time.h"
#include "core/save/gprefs.h"
#include "core/tables/room_tasks.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/play_time.h"
#include "core/wallet/wallet.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"
#include "events/gifts/controllable/controllable_gifts.h"
#include "lobby/rooms/room_progress.h"
#include "lobby/rooms/rooms_config.h"
#include "monetization/piggy_bank/piggy_bank_state.h"
#include "monetization/weekend_deal/weekend_deals_service.h"
#include "monetization/winning_pot/winning_pot_state.h"
#include "platform/advertising.h"
#include "platform/device.h"

namespace vantorel {

CustomGiftPack TestCustomGiftPack::GetTestPack(int giftsCount) {
    CustomGiftPack pack;
    // Keeps the index below within kNames: 3 takes the first three names, a negative count gives
    // an empty pack, and a count that is too large gives one of each name.
    const int count = std::clamp(giftsCount, 0, static_cast<int>(kNames.size()));
    for (int i = 0; i < count; ++i) pack.Add(kNames[i], 1);
    return pack;
}

namespace {

// An unknown room or one without tasks gives no groups, and the callers rely on this instead of
// testing the room themselves.
RoomTaskGroups TasksOf(std::string_view roomKey) {
    const RoomConfig* room = Global<RoomsConfig>().GetRoom(roomKey);
    RoomTaskGroups tasks;
    if (room && room->tasksCount > 0) MyCSVReader::FillTasks(fmt::format("CSV/{}", roomKey), tasks, room->tasksCount);
    return tasks;
}

void SetTasks(std::string_view roomKey, const std::vector<RoomTask>& tasks, int state) {
    for (const RoomTask& task : tasks) {
        GPrefs::SetInt(RoomProgressDataHelper::GetTaskStateKey(roomKey, task.taskNumber), state);
    }
}

// The saved key of the room's current group: room key "X" gives "XG".
std::string GroupKey(std::string_view roomKey) {
    return fmt::format("{}G", roomKey);
}

}  // namespace

// For groups 1, 2 and 3 with the last one included, all tasks become 1 and the current group ends
// at 3. Without it, the tasks of 1 and 2 become 1, the current group is still 3 and its tasks
// become 0.
void OpenRoomCheat::OpenRoom(std::string_view roomKey, bool withLastTask) {
    const RoomTaskGroups groups = TasksOf(roomKey);
    // An empty table has no last group, and std::prev below needs one.
    if (groups.empty()) return;
    const auto last = std::prev(groups.end());
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        if (group == last && !withLastTask) break;
        GPrefs::SetInt(GroupKey(roomKey), group->first);
        SetTasks(roomKey, group->second, 1);
    }
    // The loop stops before it writes the last group when that one is left out, so the group is
    // written here for both cases.
    GPrefs::SetInt(GroupKey(roomKey), last->first);
    // Clears what an earlier opening with the last group may have set.
    if (!withLastTask) SetTasks(roomKey, last->second, 0);
}

void OpenRoomCheat::ResetRoom(std::string_view roomKey) {
    // Written even when the room has no tasks to clear.
    GPrefs::SetInt(GroupKey(roomKey), 0);
    for (const auto& [group, tasks] : TasksOf(roomKey)) SetTasks(roomKey, tasks, 0);
}

namespace MethodsForTesting {

namespace {
constexpr char kTestGiftTitle[] = "test_gift";
constexpr char kMysteryGiftTitle[] = "mystery_gift";
}  // namespace

void ClearWinningPots() {
    GPrefs::DeleteKey(winning_pot::kResetKey);
    GPrefs::DeleteKey(winning_pot::kLastPotKey);
}

void ClearWeekendDeal() {
    GPrefs::DeleteKey(WeekendDealsService::WeekendDealStateGPrefsKey);
    Global<WeekendDealsService>().SetPackNumber(0);
}

void ClearPiggiBank() {
    piggy_bank::Reset();
}

void GetUnlimitedLivesGift() {
    ShowGift(GiftArgs(GiftPack::UnlimitedLives30).AddTitle(kMysteryGiftTitle));
}

void GetWelcomeBackPack() {
    ShowGift(GiftArgs(GiftPack::WelcomeBack_1).AddTitle(kMysteryGiftTitle));
}

void SetTotalCoinsAmount(int amount) {
    // Adds to the balance and does not replace it: 200 coins and an amount of 1000 make 1200.
    Global<Wallet>().AddCoins(amount);
}

void SetTotalGemsAmount(int amount) {
    Global<Wallet>().SetTotalGems(amount);
}

void SetHappyHoursDayAgo() {
    HappyHours::SetGiftReached(Now() - FromHours(24));
}

void ClearTeamUpgrade() {
    // Affects only the restaurant the player is in now; the others keep their team levels.
    TeamLevels::SetLevel(Progress::CurrentRestaurant(), 0);
}

void SetLastIngameActivity48() {
    PlayTime::SetLastActivity(Now() - FromHours(48));
}

void SetLastIngameActivity72() {
    PlayTime::SetLastActivity(Now() - FromHours(72));
}

void AddUnlimitedBurnProoferBoost(int minutes) {
    Global<BoostsIngameData>().AddUnlimitedBoost(BoostType::BurnProofer, minutes);
}

void AddUnlimitedDoubleCoinsBoost(int minutes) {
    Global<BoostsIngameData>().AddUnlimitedBoost(BoostType::PriceDoubler, minutes);
}

void AddUnlimitedInstantCookBoost(int minutes) {
    Global<BoostsIngameData>().AddUnlimitedBoost(BoostType::InstantCook, minutes);
}

void AddUnlimitedEasyComboBoost(int minutes) {
    Global<BoostsIngameData>().AddUnlimitedBoost(BoostType::EasyCombo, minutes);
}

void GetCustomGiftPack(int count) {
    ShowGift(GiftArgs(TestCustomGiftPack::GetTestPack(count)).AddTitle(kTestGiftTitle));
}

void SetPiggyBankCoins(int count) {
    piggy_bank::SetCoins(count);
}

void GetComboPack() {
    // Shows two gift packs in one go and, unlike the other gifts here, adds no title.
    ShowGift(GiftArgs(std::vector{GiftPack::ChestChallenge2, GiftPack::UnlimitedLives30}));
}

namespace {

constexpr float kSecondClickDelay = 0.3f;

/// Lives as long as the game, so that the second click comes whatever screen has closed meanwhile.
struct ButtonClicks : Owner {};

// The name belongs to an object that holds the button, so the button is searched for beneath it.
// If either is not found, nothing is clicked.
void ClickButtonUnder(std::string_view name) {
    const Object* object = FindByName(name);
    if (!object) return;
    if (engine::Button* button = FindInChildren<engine::Button>(*object)) button->Click();
}

}  // namespace

void TopMenuButtonsClick() {
    ClickButtonUnder("MenuChestChallengeButton");
    // The timer belongs to a global owner because the first click may close the screen. The name
    // is looked up when the timer fires, so it finds what is in the scene at that moment.
    After(&Global<ButtonClicks>(), kSecondClickDelay, [] { ClickButtonUnder("Jobs"); });
}

}  // namespace MethodsForTesting

void TestingEvent::Raise() const {
    for (const std::function<void()>& action : ToDo) {
        // An empty std::function throws when called, so empty entries are skipped and the rest
        // still run in order.
        if (action) action();
    }
}

void ResetProgressCheat::Execute() {
    if (Global<platform::Device>().IsDebugBuild()) Global<platform::Advertising>().ResetConsentInformation();
}

}  // namespace vantorel
