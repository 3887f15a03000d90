// Where the quests are kept: the save store, and the older layout of separate keys that it moves over once.

#include <fmt/format.h>

#include <algorithm>

#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/saved_record.h"
#include "core/text/parse.h"
#include "engine/base/log.h"
#include "events/quests/quests_state.h"

namespace vantorel {
namespace {

// A value under this key is the sign that the older layout is still in the store. Migrate does
// nothing without it and deletes it once found.
constexpr std::string_view kOldMarker = "DailyQuestSeed";
constexpr std::string_view kOldGeneralMarker = "GeneralQuestSeed";
constexpr std::string_view kOldDate = "DailyQuestTime";
constexpr int kOldSlots = 5;

// Gives nothing for a kind without a daily table; ReadFromStore then keeps the saved numbers, and
// Migrate skips the slot. The row depends on the levels won, so the same quest can get another
// target later.
std::optional<QuestsModel::DailyQuestBalance> DailyBalance(const QuestsModel& model, DailyQuestType type) {
    if (!model.HasDailyTable(type)) return std::nullopt;
    return model.GetDailyQuestBalance(type, Progress::LevelsWon());
}

void ApplyGeneralBalance(const QuestsModel::GeneralQuestBalance& balance, int level, QuestProgress& quest) {
    quest.target = GrownQuestValue(balance.target, balance.targetMultiplier, level);
    quest.reward = GrownQuestValue(balance.reward, balance.rewardMultiplier, level);
}

}  // namespace

// Migration goes first, so while the old marker is set the old keys win over a state already under
// kKey.
std::optional<QuestsSavedState> QuestsStateRepository::Load() {
    if (auto migrated = Migrate()) return migrated;
    return ReadFromStore();
}

void QuestsStateRepository::Save(const QuestsSavedState* state) {
    if (!state) return LogError("Trying to save questState equals to null");
    GPrefs::SetString(kKey, state->ToJson());
}

std::optional<QuestsSavedState> QuestsStateRepository::ReadFromStore() {
    std::optional<QuestsSavedState> saved = ReadSaved<QuestsSavedState>(kKey, "the quests");
    if (!saved) return std::nullopt;
    QuestsSavedState& state = *saved;
    // Only target and reward are rewritten; progress stays as saved. A quest saved at 5 of 10
    // therefore counts as completed if its target is now 5.
    for (DailyQuestProgress& quest : state.dailyQuestProgress) {
        if (const auto row = DailyBalance(model, quest.questTypeTyped)) {
            quest.target = row->target;
            quest.reward = row->reward;
        }
    }
    for (GeneralQuestProgress& quest : state.generalQuestsProgress) {
        if (const auto balance = model.GetGeneralQuestBalance(quest.questTypeTyped)) {
            // The target grows with the level claimed for this kind, which is why the balance row
            // alone is not enough here.
            ApplyGeneralBalance(*balance, state.GetLevelOfGeneralQuest(quest.questTypeTyped), quest);
        }
    }
    return saved;
}

std::optional<QuestsSavedState> QuestsStateRepository::Migrate() {
    if (GPrefs::GetString(kOldMarker).empty()) return std::nullopt;
    QuestsSavedState state;
    // An unreadable date counts as an old day, so that the daily list is drawn anew.
    if (const auto date = TryParseDateTime(GPrefs::GetString(kOldDate))) {
        // The time of day is dropped, because the field holds the midnight of the day.
        state.createDailyQuestsTime = DateOf(*date);
    } else {
        LogWarning("The old daily quests' date cannot be read; they are drawn anew");
    }
    // The date is deleted only after it was read above. With the marker gone, the next Load goes
    // straight to ReadFromStore.
    for (const std::string_view key : {kOldDate, kOldMarker, kOldGeneralMarker}) GPrefs::DeleteKey(key);

    for (int i = 0; i < kOldSlots; ++i) {
        const std::string slot = fmt::format("DailyQuest{}", i);
        // An absent slot reads as -1 and is dropped below, as is a number past the last kind, so
        // the cast only meets values within the enum's count.
        const int kind = GPrefs::GetInt(slot, -1);
        if (kind < 0 || kind >= static_cast<int>(EnumValues<DailyQuestType>().size())) {
            GPrefs::DeleteKey(slot);
            continue;
        }
        const auto type = static_cast<DailyQuestType>(kind);
        // Old progress lies under the name of the kind, not under the slot.
        const int progress = GPrefs::GetInt(EnumName(type), 0);
        const auto row = DailyBalance(model, type);
        if (!row) continue;
        DailyQuestProgress quest;
        quest.questTypeTyped = type;
        quest.target = row->target;
        // An old progress of -1 counts as done and becomes the full target. Other values are
        // clamped: with a target of 10, 14 becomes 10 and -3 becomes 0.
        quest.progress = progress == -1 ? row->target : std::clamp(progress, 0, row->target);
        state.dailyQuestProgress.push_back(quest);
        GPrefs::DeleteKey(slot);
    }
    for (int j = 0; j < kOldSlots; ++j) {
        const std::string slot = fmt::format("GeneralQuest{}", j);
        const int kind = GPrefs::GetInt(slot, -1);
        if (kind < 0 || kind >= static_cast<int>(EnumValues<GeneralQuestType>().size())) {
            GPrefs::DeleteKey(slot);
            continue;
        }
        const auto type = static_cast<GeneralQuestType>(kind);
        const auto balance = model.GetGeneralQuestBalance(type);
        if (!balance) continue;
        GeneralQuestProgress quest;
        quest.questTypeTyped = type;
        // Sets the target that the next line clamps against, so the two must stay in this order.
        ApplyGeneralBalance(*balance, GPrefs::GetInt(EnumName(type) + "Level", 0), quest);
        quest.progress = std::clamp(GPrefs::GetInt(EnumName(type), 0), 0, quest.target);
        state.generalQuestsProgress.push_back(quest);
        GPrefs::DeleteKey(slot);
    }
    // The levels carry on, so that later quests of a kind keep growing.
    for (const DailyQuestType type : EnumValues<DailyQuestType>()) GPrefs::DeleteKey(EnumName(type));
    // The keys named by kind can go only now, since the slot loops above read progress and levels
    // from them. A level of 0 adds no entry.
    for (const GeneralQuestType type : EnumValues<GeneralQuestType>()) {
        const std::string levelKey = EnumName(type) + "Level";
        if (const int level = GPrefs::GetInt(levelKey, 0); level > 0) state.generalQuestsLevel.push_back({type, level});
        GPrefs::DeleteKey(EnumName(type));
        GPrefs::DeleteKey(levelKey);
    }
    return state;
}

}  // namespace vantorel
