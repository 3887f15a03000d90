#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/level_range.h"
#include "core/text/named_enum.h"

namespace vantorel {

struct GeneralCSV;

/// The kinds of daily quest; their numbers are saved.
NAMED_ENUM(DailyQuestType, DailyQuest2XCombo, DailyQuest3XCombo, DailyQuestWaiterServed, DailyQuestEarnCoins,
           DailyQuestTodo, DailyQuestJobs, DailyQuestWinStars, DailyQuestOpenRestaurant, DailyQuestCollectLikes,
           DailyQuestServeDishes, DailyQuestUpgradeTools, DailyQuestUpgradeTeam);
/// Saves of the older layout keep the quest's progress under this name.
NAMED_ENUM_STORED_NAMES(DailyQuestType, {DailyQuestType::DailyQuestOpenRestaurant, "DailyQuestOpenResturant"});

/// The kinds of general quest; their numbers are saved and their names are those of the remote document.
NAMED_ENUM(GeneralQuestType, GeneralQuest2XCombo, GeneralQuest3XCombo, GeneralQuestWaiterServed, GeneralQuestEarnCoins,
           GeneralQuestTodo, GeneralQuestJobs, GeneralQuestWinStars, GeneralQuestOpenRestaurant, GeneralQuestWaiterTips,
           GeneralQuestWaiterSpeed, GeneralQuestWaiterWaitingTime, GeneralQuestBoostFreezeTime,
           GeneralQuestBoostRefillTime, GeneralQuestBoostServeAll, GeneralQuestCollectLikes, GeneralQuestServeDishes,
           GeneralQuestUpgradeKitchen, GeneralQuestUpgradeTeam);
/// The remote document and saves of the older layout know the quest by this name.
NAMED_ENUM_STORED_NAMES(GeneralQuestType, {GeneralQuestType::GeneralQuestOpenRestaurant, "GeneralQuestOpenResturant"});

/// The daily tables of the general file, one for each kind that has a region. Every table starts at 0 levels, leaves
/// no number out and ends open, and asks for at least 1, so a lookup always finds a row.
struct DailyQuestTables {
    struct Row {
        LevelRange levels;
        int target = 0;
        int reward = 0;
    };

    /// Throws FormatError.
    static DailyQuestTables Read(const GeneralCSV& file);
    /// One region's text; throws FormatError.
    static std::vector<Row> ReadRows(std::string_view region);

    std::map<DailyQuestType, std::vector<Row>> rows;
};

/// One entry of the remote document "generalQuests".
struct GeneralQuestConfigData {
    GeneralQuestType questType{};
    int required = 0;
    float requiredMultiplier = 1;
    int reward = 0;
    float rewardMultiplier = 1;
    std::string questName;
};

/// The remote document "generalQuests": a JSON array of entries. Read throws FormatError for text that is not such
/// an array, an unknown kind, a target below 1 or a multiplier that is not a finite positive number.
struct RemoteQuestsData {
    static RemoteQuestsData Read(std::string_view raw);

    /// From the last entry of the document to the first, so that applied in order the first of a kind wins.
    std::vector<GeneralQuestConfigData> QuestConfigDatas;
};

/// floor(multiplier ^ level × base), in single precision, kept within 1 to 1,000,000.
int GrownQuestValue(int base, float multiplier, int level);

/// What quests ask and pay: the daily tables by levels won, and the general base values with their growth.
/// Reached as Global<QuestsModel>().
class QuestsModel {
public:
    using DailyQuestBalance = DailyQuestTables::Row;
    struct GeneralQuestBalance {
        float targetMultiplier = 1;
        float rewardMultiplier = 1;
        int target = 0;
        int reward = 0;
    };

    void AddDailyQuest(DailyQuestType questType, std::vector<DailyQuestBalance> rows);
    void AddDailyQuest(const DailyQuestTables& tables);
    void SetGeneralQuests(const RemoteQuestsData& data);

    /// The first row that holds the number; std::out_of_range for a kind without a table.
    std::optional<DailyQuestBalance> GetDailyQuestBalance(DailyQuestType type, int levelsPlayed) const;
    std::optional<GeneralQuestBalance> GetGeneralQuestBalance(GeneralQuestType questType) const;
    bool HasDailyTable(DailyQuestType type) const { return dailyQuestData.contains(type); }

private:
    std::map<DailyQuestType, std::vector<DailyQuestBalance>> dailyQuestData;
    std::map<GeneralQuestType, GeneralQuestBalance> generalQuestData;
};

/// Which kinds are offered, from how many levels won, and their titles and icons.
class QuestsSettings {
public:
    struct QuestSettings {
        std::string_view questNameLocalizationKey;
        std::string_view questIcon;
        bool enabled = true;
        int startsOnLevel = 0;
    };
    struct DailyQuestSettings : QuestSettings {
        DailyQuestType questType{};
    };
    struct GeneralQuestSettings : QuestSettings {
        GeneralQuestType questType{};
    };

    /// The shipped list.
    QuestsSettings();

    std::vector<GeneralQuestType> GetAvailableGeneralQuests(int level) const;
    std::vector<DailyQuestType> GetAvailableDailyQuests(int level) const;
    const DailyQuestSettings* GetDailyQuest(DailyQuestType type) const;
    const GeneralQuestSettings* GetGeneralQuest(GeneralQuestType type) const;
    /// For the rest of the run.
    void SetQuestLevelRestriction(DailyQuestType type, int level);
    void SetQuestLevelRestriction(GeneralQuestType type, int level);

    std::vector<DailyQuestSettings> dailyQuests;
    std::vector<GeneralQuestSettings> generalQuests;
};

}  // namespace vantorel
