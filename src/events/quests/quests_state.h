#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/quests_model.h"
#include "core/save/date_time.h"

namespace vantorel {

struct QuestProgress {
    int progress = 0;
    int target = 0;
    /// Gems.
    int reward = 0;

    bool IsCompleted() const { return progress >= target; }
    /// False for nothing to add or a quest already done.
    bool TryIncrement(int value);
};

struct DailyQuestProgress : QuestProgress {
    DailyQuestType questTypeTyped{};
    /// The gems were taken.
    bool rewarded = false;
};

struct GeneralQuestProgress : QuestProgress {
    GeneralQuestType questTypeTyped{};
};

/// How many quests of a general kind were claimed.
struct GeneralQuestLevel {
    GeneralQuestType questTypeTyped{};
    int level = 0;
};

/// All quests, saved as one JSON object under "QuestsState".
struct QuestsSavedState {
    /// Midnight of the day on which the daily list was drawn.
    DateTime createDailyQuestsTime{};
    std::vector<DailyQuestProgress> dailyQuestProgress;
    std::vector<GeneralQuestProgress> generalQuestsProgress;
    std::vector<GeneralQuestLevel> generalQuestsLevel;
    /// Not saved: some progress changed since the last save.
    bool IsDirty = false;

    int GetLevelOfGeneralQuest(GeneralQuestType questType) const;
    void IncrementGeneralQuestLevel(GeneralQuestType type);
    /// Only the first quest of the kind advances, up to its target.
    void AddDailyQuestProgress(DailyQuestType type, int value);
    void AddGeneralQuestProgress(GeneralQuestType type, int value);

    std::string ToJson() const;
    /// Throws FormatError; missing lists read as empty.
    static QuestsSavedState FromJson(std::string_view text);
};

class IQuestsStateRepository {
public:
    virtual ~IQuestsStateRepository() = default;
    virtual std::optional<QuestsSavedState> Load() = 0;
    virtual void Save(const QuestsSavedState* state) = 0;
};

/// Keeps the state in the save store, and moves a save of the older layout of separate keys over once.
class QuestsStateRepository : public IQuestsStateRepository {
public:
    static constexpr std::string_view kKey = "QuestsState";

    explicit QuestsStateRepository(const QuestsModel& model) : model(model) {}

    /// Targets and rewards follow the configuration of the day. An unreadable text is kept aside under
    /// "QuestsState.damaged" and reads as no state.
    std::optional<QuestsSavedState> Load() override;
    void Save(const QuestsSavedState* state) override;

private:
    std::optional<QuestsSavedState> Migrate();
    std::optional<QuestsSavedState> ReadFromStore();

    const QuestsModel& model;
};

}  // namespace vantorel
