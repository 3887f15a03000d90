/*
 * Deeds reported by calls or events add progress to matching quests in the saved state, and
 * FinishDeed then stores the state and announces the change if some quest moved. Init has to come
 * first: it supplies the tables, settings and dice, restores the state and then subscribes to the
 * events. Restoring either loads and repairs a save or draws fresh lists. The drawing methods are
 * const and return new quests, which their callers put into the state. Claims, swaps and the daily
 * renewal bypass the dirty flag and save directly.
 */
#include "events/quests/quests_service.h"

#include <algorithm>
#include <stdexcept>

#include "core/catalog/boost_type.h"
#include "core/events/core_events.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level_rules/rules/level_rules.h"
#include "lobby/rooms/room_contracts.h"

namespace vantorel {
namespace {

using enum DailyQuestType;
using enum GeneralQuestType;

// Kinds are unlocked and daily table rows chosen by levels won, so a lost level changes neither.
int LevelsPlayed() {
    return Progress::LevelsWon();
}

// Leaves in kinds those that no listed quest uses. It works for daily and general lists alike,
// since both quest types name their kind questTypeTyped.
template <class Kind, class List>
void EraseKindsOf(std::vector<Kind>& kinds, const List& quests) {
    for (const auto& quest : quests) std::erase(kinds, quest.questTypeTyped);
}

/// Most deeds count towards a daily quest and a long one alike.
void CountTowardsBoth(QuestsSavedState& state, DailyQuestType daily, GeneralQuestType general, int value) {
    // A kind that is not on the list at the moment, or a value of zero or less, changes nothing,
    // so callers can report a deed without checking first.
    state.AddDailyQuestProgress(daily, value);
    state.AddGeneralQuestProgress(general, value);
}

}  // namespace

// The settings and the model are kept as bare pointers, so both must outlive the service; the
// repository is owned.
void QuestsService::Init(const QuestsSettings& settings, std::unique_ptr<IQuestsStateRepository> repository,
                         const QuestsModel& model) {
    questsSettings = &settings;
    questsStateRepository = std::move(repository);
    questsModel = &model;
    // Seeded before RestoreState, which may already draw quests.
    dice = Random(static_cast<std::uint64_t>(UnixTimeNow()));
    // Must be set before the call below, because RestoreState returns at once while it is false.
    initialized = true;
    RestoreState();
    GetEvent<GlobalTimerUpdatedEvent>().Subscribe(this, &QuestsService::OnTimeUpdated);
    GetEvent<LeaveRestaurantEvent>().Subscribe(this, &QuestsService::OnLeaveLevel);
    GetEvent<ToDoCompletedEvent>().Subscribe(this, &QuestsService::TodoCompleted);
    GetEvent<SaveRestoredEvent>().Subscribe(this, &QuestsService::RestoreState);
}

// Runs from Init and again on SaveRestoredEvent, when the loaded state replaces the one in memory
// entirely.
void QuestsService::RestoreState() {
    if (!initialized) return;
    if (auto loaded = questsStateRepository->Load()) {
        questsState = std::move(*loaded);
        FixQuestsIssues();
    } else {
        CreateNewQuests();
    }
    // Saved without looking at IsDirty, because repairs and newly drawn lists do not set it.
    Save();
    // Reads the creation time after the repair, which has already renewed a list from another day.
    // A list made on 5 March falls due after the start of 6 March.
    nextResetTime = questsState.createDailyQuestsTime + std::chrono::days(1);
    FireQuestsUpdated();
}

void QuestsService::CreateNewQuests() {
    // Cleared first, because the drawing below leaves out kinds already on the lists and reads the
    // general levels from this same state.
    questsState = {};
    questsState.dailyQuestProgress = CreateDailyQuests(DailyQuestCount);
    questsState.createDailyQuestsTime = Today();
    questsState.generalQuestsProgress = CreateGeneralQuests(GeneralQuestCount);
}

// Brings a loaded state in line with today's date, the kinds now available and the list sizes.
// Quests that still fit keep their progress; the others are replaced, or dropped if nothing can
// take their place.
void QuestsService::FixQuestsIssues() {
    // Compares for a different date, not an earlier one, so a list dated ahead of the clock is
    // renewed too.
    if (DateOf(questsState.createDailyQuestsTime) != Today()) ReplaceDailyQuests();
    const auto dailyKinds = questsSettings->GetAvailableDailyQuests(LevelsPlayed());
    for (int i = 0; i < static_cast<int>(questsState.dailyQuestProgress.size()); ++i) {
        DailyQuestProgress& quest = questsState.dailyQuestProgress[i];
        if (std::ranges::count(dailyKinds, quest.questTypeTyped) == 0) {
            // Assigns into the same slot, so the loop's indexes stay valid. If no quest can be
            // made, the old one stays here until the erase further down removes it.
            ReplaceDailyQuest(i);
        } else if (quest.reward == 0 && questsModel->HasDailyTable(quest.questTypeTyped)) {
            // A stored reward of 0 is filled in from the table for the present level count; target
            // and progress stay as saved.
            if (const auto row = questsModel->GetDailyQuestBalance(quest.questTypeTyped, LevelsPlayed())) {
                quest.reward = row->reward;
            }
        }
    }
    auto& daily = questsState.dailyQuestProgress;
    if (daily.size() > DailyQuestCount) daily.resize(DailyQuestCount);
    if (daily.size() < DailyQuestCount) {
        // Reached with a count of at least 1, which CreateDailyQuests requires. With three quests
        // left it asks for two.
        for (DailyQuestProgress& quest : CreateDailyQuests(DailyQuestCount - static_cast<int>(daily.size()))) {
            daily.push_back(quest);
        }
    }

    const auto generalKinds = questsSettings->GetAvailableGeneralQuests(LevelsPlayed());
    auto& general = questsState.generalQuestsProgress;
    for (int j = 0; j < static_cast<int>(general.size()); ++j) {
        GeneralQuestProgress& quest = general[j];
        if (std::ranges::count(generalKinds, quest.questTypeTyped) == 0) {
            // Worked out anew for each slot, so a kind just placed in an earlier slot is not
            // offered again.
            std::vector<GeneralQuestType> allowed = GeneralKindsNotInUse();
            if (auto replacement = CreateGeneralQuest(allowed)) general[j] = *replacement;
        } else if (quest.reward == 0) {
            if (const auto balance = questsModel->GetGeneralQuestBalance(quest.questTypeTyped)) {
                // Uses the same growth by level as CreateGeneralQuest, so a filled-in reward
                // matches that of a newly drawn quest of the kind.
                quest.reward = GrownQuestValue(balance->reward, balance->rewardMultiplier,
                                               questsState.GetLevelOfGeneralQuest(quest.questTypeTyped));
            }
        }
    }
    // A kind that has gone and found no replacement leaves the list.
    std::erase_if(general, [&](const GeneralQuestProgress& quest) {
        return std::ranges::count(generalKinds, quest.questTypeTyped) == 0;
    });
    std::erase_if(daily, [&](const DailyQuestProgress& quest) {
        return std::ranges::count(dailyKinds, quest.questTypeTyped) == 0;
    });
    if (general.size() > GeneralQuestCount) general.resize(GeneralQuestCount);
    // Comes after the erase, so slots emptied there are filled again if kinds remain.
    if (general.size() < GeneralQuestCount) {
        for (GeneralQuestProgress& quest : CreateGeneralQuests(GeneralQuestCount - static_cast<int>(general.size()))) {
            general.push_back(quest);
        }
    }
}

void QuestsService::ReplaceDailyQuests() {
    // The outgoing list is still in the state during the draw, so its kinds are passed over while
    // others remain. With seven kinds available and five in use, the two unused come first and
    // three old ones follow. Finished quests that were not claimed go with the old list.
    questsState.dailyQuestProgress = CreateDailyQuests(DailyQuestCount);
    questsState.createDailyQuestsTime = Today();
}

void QuestsService::ReplaceDailyQuest(int index) {
    if (index < 0 || index >= static_cast<int>(questsState.dailyQuestProgress.size())) return;
    const auto made = CreateDailyQuests(1);
    // If nothing could be drawn, the quest in the slot stays as it was.
    if (!made.empty()) questsState.dailyQuestProgress[index] = made.front();
}

// Draws from kinds not on the current list first, then from the list's own. The result can be
// shorter than count when too few kinds have a table row, so callers must not rely on its size.
std::vector<DailyQuestProgress> QuestsService::CreateDailyQuests(int count) const {
    if (count <= 0) throw std::invalid_argument("count");
    std::vector<DailyQuestType> allowed = questsSettings->GetAvailableDailyQuests(LevelsPlayed());
    EraseKindsOf(allowed, questsState.dailyQuestProgress);
    std::vector<DailyQuestProgress> made;
    if (!allowed.empty()) {
        while (static_cast<int>(made.size()) < count && !allowed.empty()) {
            // CreateDailyQuest takes the drawn kind out of allowed even when it fails, so the loop
            // ends and no kind is drawn twice from it.
            if (auto quest = CreateDailyQuest(allowed)) made.push_back(*quest);
        }
    }
    if (static_cast<int>(made.size()) < count) {
        // The kinds have run out: the current list's serve again, at most once each.
        std::vector<DailyQuestType> current;
        for (const auto& quest : questsState.dailyQuestProgress) current.push_back(quest.questTypeTyped);
        const auto available = questsSettings->GetAvailableDailyQuests(LevelsPlayed());
        // A kind on the list may since have become unavailable; such a kind must not come back
        // through this second round.
        std::erase_if(current, [&](DailyQuestType type) { return std::ranges::count(available, type) == 0; });
        while (static_cast<int>(made.size()) < count && !current.empty()) {
            if (auto quest = CreateDailyQuest(current)) made.push_back(*quest);
        }
    }
    return made;
}

// Needs a non-empty allowed, which both callers' loops check. One call tries one kind; going on to
// another is left to the caller.
std::optional<DailyQuestProgress> QuestsService::CreateDailyQuest(std::vector<DailyQuestType>& allowed) const {
    const int index = dice.Range(0, static_cast<int>(allowed.size()));
    const DailyQuestType type = allowed[index];
    allowed.erase(allowed.begin() + index);
    // The table is checked for first, so a kind without one ends in the log message below, as does
    // a table with no row for this level count.
    const auto row =
        questsModel->HasDailyTable(type) ? questsModel->GetDailyQuestBalance(type, LevelsPlayed()) : std::nullopt;
    if (!row) {
        LogError("The daily quest {} has no table for {} levels; it is left out", EnumName(type), LevelsPlayed());
        return std::nullopt;
    }
    DailyQuestProgress quest;
    quest.questTypeTyped = type;
    quest.target = row->target;
    quest.reward = row->reward;
    return quest;
}

std::vector<GeneralQuestType> QuestsService::GeneralKindsNotInUse() const {
    std::vector<GeneralQuestType> allowed = questsSettings->GetAvailableGeneralQuests(LevelsPlayed());
    EraseKindsOf(allowed, questsState.generalQuestsProgress);
    return allowed;
}

// Unlike the daily counterpart, it goes on to another kind when one has no balance, so an empty
// result means that allowed is used up.
std::optional<GeneralQuestProgress> QuestsService::CreateGeneralQuest(std::vector<GeneralQuestType>& allowed) const {
    while (!allowed.empty()) {
        const int index = dice.Range(0, static_cast<int>(allowed.size()));
        const GeneralQuestType type = allowed[index];
        allowed.erase(allowed.begin() + index);
        const auto balance = questsModel->GetGeneralQuestBalance(type);
        if (!balance) {
            LogError("The general quest {} has no balance; it is left out", EnumName(type));
            continue;
        }
        // The level is the number of earlier claims of this kind, 0 if there were none, and both
        // target and reward grow from it.
        const int level = questsState.GetLevelOfGeneralQuest(type);
        GeneralQuestProgress quest;
        quest.questTypeTyped = type;
        quest.target = GrownQuestValue(balance->target, balance->targetMultiplier, level);
        quest.reward = GrownQuestValue(balance->reward, balance->rewardMultiplier, level);
        Log("Created quest {0} with level {1} target {2} m = {3}", EnumName(type), level, quest.target,
            balance->targetMultiplier);
        return quest;
    }
    LogError("No general quest kind is left to offer");
    return std::nullopt;
}

std::vector<GeneralQuestProgress> QuestsService::CreateGeneralQuests(int count) const {
    if (count <= 0) throw std::invalid_argument("count");
    // One shrinking list serves the whole batch, which keeps the new quests different from each
    // other as well as from those in the state.
    std::vector<GeneralQuestType> allowed = GeneralKindsNotInUse();
    std::vector<GeneralQuestProgress> made;
    while (static_cast<int>(made.size()) < count && !allowed.empty()) {
        if (auto quest = CreateGeneralQuest(allowed)) made.push_back(*quest);
    }
    return made;
}

void QuestsService::Save() {
    questsStateRepository->Save(&questsState);
    // Cleared after the write, so the next FinishDeed does nothing until another quest moves.
    questsState.IsDirty = false;
}

void QuestsService::FinishDeed() {
    // Deeds that moved no quest stop here, without a write or an event.
    if (!initialized || !questsState.IsDirty) return;
    // From the first reward that waits, the lobby shows the quests and their lesson.
    if (IsAnyRewardWaiting() && GPrefs::GetInt(SaveKeys::FirstQuests) != 1) GPrefs::SetInt(SaveKeys::FirstQuests, 1);
    Save();
    FireQuestsUpdated();
}

// A level's coins are counted once, as it is left; only coins earned outside a level count here.
void QuestsService::CoinsEarned(int coins) {
    if (IMainRestaurant::instance()) return;
    CountTowardsBoth(questsState, DailyQuestEarnCoins, GeneralQuestEarnCoins, coins);
    FinishDeed();
}

void QuestsService::BoosterUsed(BoostType type) {
    // These two boosters count towards general quests alone; for other boosters nothing becomes
    // dirty and FinishDeed returns.
    if (type == BoostType::ServeAll) questsState.AddGeneralQuestProgress(GeneralQuestBoostServeAll, 1);
    if (type == BoostType::RefillTime) questsState.AddGeneralQuestProgress(GeneralQuestBoostRefillTime, 1);
    FinishDeed();
}

void QuestsService::ToolUpgraded() {
    CountTowardsBoth(questsState, DailyQuestUpgradeTools, GeneralQuestUpgradeKitchen, 1);
    FinishDeed();
}

void QuestsService::TeamUpgraded() {
    CountTowardsBoth(questsState, DailyQuestUpgradeTeam, GeneralQuestUpgradeTeam, 1);
    FinishDeed();
}

void QuestsService::TodoCompleted() {
    CountTowardsBoth(questsState, DailyQuestTodo, GeneralQuestTodo, 1);
    FinishDeed();
}

void QuestsService::OnLeaveLevel(const LeaveRestaurantEventArgs& args) {
    // The totals are read from the level itself, so it must still exist when the event arrives;
    // without it, or with rules of another type, nothing is counted.
    const Ref<IMainRestaurant> level = IMainRestaurant::instance();
    auto* rules = level ? dynamic_cast<LevelRules*>(&level->Rules()) : nullptr;
    if (!rules) return;
    const LevelProgress& progress = rules->Progress();
    const int coins = progress.Coins.InternalValue.Value();
    const int likes = progress.Likes.InternalValue.Value();
    const int dishes = progress.Dishes.InternalValue.Value();
    // Only the two counts taken from wins depend on the result; coins, combos, likes and dishes
    // count after a lost level too.
    const int wins = args.Status == LevelCompletionStatus::Win ? 1 : 0;
    CountTowardsBoth(questsState, DailyQuestEarnCoins, GeneralQuestEarnCoins, coins);
    CountTowardsBoth(questsState, DailyQuest2XCombo, GeneralQuest2XCombo, progress.Combo2X);
    CountTowardsBoth(questsState, DailyQuest3XCombo, GeneralQuest3XCombo, progress.Combo3X);
    CountTowardsBoth(questsState, DailyQuestWaiterServed, GeneralQuestWaiterServed, progress.WaitersServed);
    CountTowardsBoth(questsState, DailyQuestCollectLikes, GeneralQuestCollectLikes, likes);
    CountTowardsBoth(questsState, DailyQuestServeDishes, GeneralQuestServeDishes, dishes);
    CountTowardsBoth(questsState, DailyQuestJobs, GeneralQuestJobs, wins);
    CountTowardsBoth(questsState, DailyQuestWinStars, GeneralQuestWinStars, wins);
    // Called once after all the counts, so leaving a level causes at most one save and one event.
    FinishDeed();
}

// An open popup must not keep showing the old day's quests, so the renewal is told like any other change.
void QuestsService::OnTimeUpdated() {
    // The next reset is set from today's date, so several missed days lead to one renewal, not one
    // for each day.
    if (!initialized || Now() <= nextResetTime) return;
    ReplaceDailyQuests();
    nextResetTime = questsState.createDailyQuestsTime + std::chrono::days(1);
    Save();
    FireQuestsUpdated();
}

// The pointer leads into the list itself and must not be kept across a call that replaces or
// resizes it. A row beyond the end gets null.
const DailyQuestProgress* QuestsService::GetDailyProgressByIndex(int index) const {
    const auto& list = questsState.dailyQuestProgress;
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

const GeneralQuestProgress* QuestsService::GetGeneralProgressByIndex(int index) const {
    const auto& list = questsState.generalQuestsProgress;
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

bool QuestsService::IsAnyDailyQuestToClaimReward() const {
    return std::ranges::any_of(questsState.dailyQuestProgress,
                               [](const DailyQuestProgress& quest) { return quest.IsCompleted() && !quest.rewarded; });
}

bool QuestsService::IsAnyGeneralQuestCompleted() const {
    // General quests carry no rewarded flag: a claim replaces or removes the quest, so a completed
    // one on the list is still waiting.
    return std::ranges::any_of(questsState.generalQuestsProgress, &GeneralQuestProgress::IsCompleted);
}

void QuestsService::SetDailyQuestRewarded(int questIndex) {
    if (questIndex < 0 || questIndex >= static_cast<int>(questsState.dailyQuestProgress.size())) return;
    questsState.dailyQuestProgress[questIndex].rewarded = true;
    // Written at once, since setting the flag does not mark the state dirty. No update event is
    // fired here, so the caller refreshes its own view.
    Save();
}

bool QuestsService::TryReplaceDailyQuest(int index) {
    const DailyQuestProgress* quest = GetDailyProgressByIndex(index);
    if (!quest || quest->rewarded) return false;
    ReplaceDailyQuest(index);
    Save();
    FireQuestsUpdated();
    return true;
}

void QuestsService::ReplaceGeneralQuest(int index) {
    const GeneralQuestProgress* quest = GetGeneralProgressByIndex(index);
    // An unfinished quest cannot be claimed, so a repeated call stops here once the slot holds a
    // new, unfinished quest.
    if (!quest || !quest->IsCompleted()) return;
    // Copied now, because quest points into the list and would show the replacement, or an erased
    // element, after the change below.
    const GeneralQuestType claimed = quest->questTypeTyped;
    // The claimed quest is still listed, which is what keeps its own kind out of this draw.
    std::vector<GeneralQuestType> allowed = GeneralKindsNotInUse();
    if (auto replacement = CreateGeneralQuest(allowed)) {
        questsState.generalQuestsProgress[index] = *replacement;
    } else {
        // With no other kind to offer the list gets shorter, and the quests after this one move up
        // by one index.
        questsState.generalQuestsProgress.erase(questsState.generalQuestsProgress.begin() + index);
    }
    questsState.IncrementGeneralQuestLevel(claimed);
    FireQuestsUpdated();
    Save();
}

}  // namespace vantorel
