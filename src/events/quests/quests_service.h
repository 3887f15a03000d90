#pragma once

#include <memory>
#include <optional>

#include "core/services/quests_service.h"
#include "engine/base/random.h"
#include "events/quests/quests_state.h"

namespace vantorel {

struct LeaveRestaurantEventArgs;

/// Five daily quests, drawn anew every local day and each claimed once, and five general quests, which never expire
/// and are replaced by a quest of another kind when claimed, while the claimed kind grows harder and pays more.
/// Global<QuestsService>(), which app/registry.cpp also provides as Global<IQuestsService>().
class QuestsService : public IQuestsService {
public:
    static constexpr int DailyQuestCount = 5;
    static constexpr int GeneralQuestCount = 5;

    /// Loads the state and starts counting.
    void Init(const QuestsSettings& questsSettings, std::unique_ptr<IQuestsStateRepository> questsStateRepository,
              const QuestsModel& questsModel);
    /// Loads and repairs the state; also after a cloud restore.
    void RestoreState();

    // Deeds that count.
    void CoinsEarned(int coins) override;
    void BoosterUsed(BoostType type) override;
    void ToolUpgraded() override;
    void TeamUpgraded() override;
    void TodoCompleted() override;
    void OnLeaveLevel(const LeaveRestaurantEventArgs& args);
    /// Renews the daily list once midnight has passed.
    void OnTimeUpdated();

    const DailyQuestProgress* GetDailyProgressByIndex(int index) const;
    const GeneralQuestProgress* GetGeneralProgressByIndex(int index) const;
    bool IsAnyDailyQuestToClaimReward() const override;
    bool IsAnyGeneralQuestCompleted() const override;

    void SetDailyQuestRewarded(int questIndex);
    /// False for a quest whose gems were taken.
    bool TryReplaceDailyQuest(int index);
    /// The claim of a done general quest: another kind takes its place and the kind's level rises.
    void ReplaceGeneralQuest(int index);

    DateTime NextResetTime() const { return nextResetTime; }
    const QuestsSavedState& State() const { return questsState; }

private:
    void CreateNewQuests();
    void FixQuestsIssues();
    void ReplaceDailyQuests();
    void ReplaceDailyQuest(int index);
    std::vector<DailyQuestProgress> CreateDailyQuests(int count) const;
    std::optional<DailyQuestProgress> CreateDailyQuest(std::vector<DailyQuestType>& allowed) const;
    std::vector<GeneralQuestType> GeneralKindsNotInUse() const;
    std::optional<GeneralQuestProgress> CreateGeneralQuest(std::vector<GeneralQuestType>& allowed) const;
    std::vector<GeneralQuestProgress> CreateGeneralQuests(int count) const;
    void Save();
    /// Saves and tells after a deed that changed some quest.
    void FinishDeed();

    const QuestsSettings* questsSettings = nullptr;
    QuestsSavedState questsState;
    std::unique_ptr<IQuestsStateRepository> questsStateRepository;
    const QuestsModel* questsModel = nullptr;
    DateTime nextResetTime{};
    bool initialized = false;
    /// Quests are drawn with dice of their own, so that drawing them leaves the levels' numbers as they were.
    mutable Random dice;
};

}  // namespace vantorel
