/*
 * Reads the daily quest tables and the remote quest document, checks them, and answers what a
 * quest asks and pays. Daily rows come from regions of the general file through DailyQuestTables,
 * general entries from JSON through RemoteQuestsData, and both end in the maps of QuestsModel,
 * which have to be filled before a lookup can succeed. A fault found while reading throws before
 * anything is returned, so no half-read table reaches the model. General quests are kept as a base
 * and a multiplier, which GrownQuestValue turns into the number for a level. QuestsSettings stands
 * apart: it lists which kinds are offered and shares no state with QuestsModel.
 */
#include "core/model/quests_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "core/model/general_csv.h"
#include "core/tables/csv.h"
#include "core/text/json_number.h"
#include "core/text/parse.h"

namespace vantorel {
namespace {

using enum DailyQuestType;
using enum GeneralQuestType;

// The ceiling of GrownQuestValue. It fits an int and is exact in single precision, so the
// comparison and the returned value agree.
constexpr int kMostQuestValue = 1'000'000;

struct DailyRegion {
    DailyQuestType type;
    std::string_view region;
};

// The region name is spelled out because it can differ from the kind's name: DailyQuestUpgradeTeam
// reads "DailyQuestUpgradeTeams". DailyQuestOpenRestaurant has no region, so Read makes no table
// for it. A kind added here makes its region required in the general file.
constexpr DailyRegion kDailyRegions[] = {{DailyQuestJobs, "DailyQuestJobs"},
                                         {DailyQuestTodo, "DailyQuestTodo"},
                                         {DailyQuest2XCombo, "DailyQuest2XCombo"},
                                         {DailyQuest3XCombo, "DailyQuest3XCombo"},
                                         {DailyQuestEarnCoins, "DailyQuestEarnCoins"},
                                         {DailyQuestWaiterServed, "DailyQuestWaiterServed"},
                                         {DailyQuestWinStars, "DailyQuestWinStars"},
                                         {DailyQuestUpgradeTeam, "DailyQuestUpgradeTeams"},
                                         {DailyQuestCollectLikes, "DailyQuestCollectLikes"},
                                         {DailyQuestServeDishes, "DailyQuestServeDishes"},
                                         {DailyQuestUpgradeTools, "DailyQuestUpgradeTools"}};

// A missing key makes at() throw a JSON exception, which RemoteQuestsData::Read turns into a
// FormatError.
float PositiveMultiplier(const nlohmann::json& entry, const char* key) {
    const float value = JsonFloat(entry.at(key), key);
    // The finite test is needed besides the sign test, since NaN compares false with 0 and would
    // pass `value <= 0`.
    if (!std::isfinite(value) || value <= 0) throw FormatError(fmt::format("{} must be a positive number", key));
    return value;
}

// Reads one array element. The kind's name matches in any letter case, and a single bad entry
// rejects the whole document, because the exception leaves the loop in RemoteQuestsData::Read.
GeneralQuestConfigData ReadEntry(const nlohmann::json& entry) {
    const auto kind = TryParseEnum<GeneralQuestType>(entry.at("QuestType").get<std::string>(), LetterCase::Ignore);
    if (!kind) throw FormatError("unknown QuestType");
    GeneralQuestConfigData data{.questType = *kind,
                                .required = JsonWhole(entry.at("Required"), "Required"),
                                .requiredMultiplier = PositiveMultiplier(entry, "RequiredMultiplier"),
                                .reward = JsonWhole(entry.at("Reward"), "Reward"),
                                .rewardMultiplier = PositiveMultiplier(entry, "RewardMultiplier"),
                                .questName = entry.at("QuestName").get<std::string>()};
    if (data.required < 1) throw FormatError("Required must be at least 1");
    if (data.reward < 0) throw FormatError("Reward must not be negative");
    return data;
}

/// A row of the shipped list, of the daily or the general quests by the type of `type`.
template <class Type>
auto Quest(Type type, std::string_view key, std::string_view icon, bool enabled = true) {
    std::conditional_t<std::is_same_v<Type, DailyQuestType>, QuestsSettings::DailyQuestSettings,
                       QuestsSettings::GeneralQuestSettings>
        entry;
    // The key and icon are kept as views, so they must outlive the settings; the shipped list
    // passes string literals. startsOnLevel keeps its default of 0, which offers the quest from
    // the beginning.
    entry.questType = type;
    entry.questNameLocalizationKey = key;
    entry.questIcon = icon;
    entry.enabled = enabled;
    return entry;
}

// Type appears only in the result and cannot be deduced, so callers name both template arguments.
// The kinds come out in the order of the list.
template <class Entry, class Type>
std::vector<Type> Available(const std::vector<Entry>& entries, int level) {
    std::vector<Type> kinds;
    for (const Entry& entry : entries) {
        // The starting level itself counts: an entry with startsOnLevel 10 is offered at level 10
        // but not at 9.
        if (entry.enabled && entry.startsOnLevel <= level) kinds.push_back(entry.questType);
    }
    return kinds;
}

// Entries is deduced as const for a const list, so the getters hand out read-only pointers while
// the setters get one they can write through. Switched-off entries are found too. The pointer goes
// into the vector and dies when that reallocates.
template <class Entries, class Type>
auto* FirstOf(Entries& entries, Type type) {
    const auto found = std::ranges::find_if(entries, [type](const auto& entry) { return entry.questType == type; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

std::vector<DailyQuestTables::Row> DailyQuestTables::ReadRows(std::string_view region) {
    std::vector<Row> rows;
    for (const CsvRow& cells : MyCSVReader::Read(region)) {
        // The row is added at the very end of the body, so the size plus one is the number of the
        // row being read, counted from 1.
        Reading(fmt::format("row {}", rows.size() + 1), [&] {
            Row row{LevelRange::Parse(Cell(cells, "Level Number")), IntCell(cells, "Required"),
                    IntCell(cells, "Reward")};
            if (row.target < 1) throw FormatError("Required must be at least 1");
            if (row.reward < 0) throw FormatError("Reward must not be negative");
            // Nothing counts on from the open row, whose end is the largest number.
            if (!rows.empty() && rows.back().levels.maxValue == INT_MAX) throw FormatError("follows the open row");
            // Each row must start right after the one before it. With rows for 0 to 10, 11 to 50
            // and 51_, the expected starts are 0, 11 and 51; a second row starting at 12 would
            // leave 11 without a balance and is refused.
            const int expectedStart = rows.empty() ? 0 : rows.back().levels.maxValue + 1;
            if (row.levels.minValue != expectedStart)
                throw FormatError(fmt::format("should start at {}", expectedStart));
            rows.push_back(row);
        });
    }
    // This has to come before the next check, as back() on an empty vector is undefined.
    if (rows.empty()) throw FormatError("the table has no rows");
    if (rows.back().levels.maxValue != INT_MAX) throw FormatError("the last row must be open, like 51_");
    return rows;
}

DailyQuestTables DailyQuestTables::Read(const GeneralCSV& file) {
    DailyQuestTables tables;
    for (const DailyRegion& daily : kDailyRegions) {
        Reading(daily.region, [&] { tables.rows[daily.type] = ReadRows(file.Region(daily.region)); });
    }
    return tables;
}

RemoteQuestsData RemoteQuestsData::Read(std::string_view raw) {
    RemoteQuestsData data;
    // The try block covers more than the parsing: missing keys and wrongly typed values inside
    // ReadEntry raise the same family of exceptions. Empty text is a parse error, while an empty
    // array is accepted and gives no entries.
    try {
        const nlohmann::json document = nlohmann::json::parse(raw);
        if (!document.is_array()) throw FormatError("generalQuests is not an array");
        for (auto entry = document.rbegin(); entry != document.rend(); ++entry) {
            data.QuestConfigDatas.push_back(ReadEntry(*entry));
        }
    } catch (const nlohmann::json::exception& error) {
        throw FormatError(fmt::format("generalQuests: {}", error.what()));
    }
    return data;
}

// With base 10, multiplier 1.5 and level 3 the product is 33.75, and the result 33. Level 0 gives
// the base itself, within the limits.
int GrownQuestValue(int base, float multiplier, int level) {
    const float grown = std::floor(std::pow(multiplier, static_cast<float>(level)) * static_cast<float>(base));
    // Written as a negation so that NaN, which an infinite power times a base of 0 yields, also
    // ends as 1. A base of 0 therefore gives 1, not 0.
    if (!(grown >= 1)) return 1;
    // The limit is tested before the cast, because converting a float beyond the range of int, or
    // infinity, is undefined.
    return grown >= kMostQuestValue ? kMostQuestValue : static_cast<int>(grown);
}

// Replaces the kind's earlier table. The rows are not checked here, so the promise that a lookup
// finds a row holds only for rows that passed ReadRows.
void QuestsModel::AddDailyQuest(DailyQuestType questType, std::vector<DailyQuestBalance> rows) {
    dailyQuestData[questType] = std::move(rows);
}

void QuestsModel::AddDailyQuest(const DailyQuestTables& tables) {
    // Copies the rows and leaves `tables` intact; kinds that are not in it keep the table they
    // had.
    for (const auto& [type, rows] : tables.rows) AddDailyQuest(type, rows);
}

void QuestsModel::SetGeneralQuests(const RemoteQuestsData& data) {
    // A later entry overwrites an earlier one of its kind. If the document lists a kind with
    // Required 5 and then 8, Read delivers 8 first and 5 second, and 5 stays. Kinds that the data
    // does not name keep their values.
    for (const GeneralQuestConfigData& entry : data.QuestConfigDatas) {
        // Filled by position, so the order must match the fields of GeneralQuestBalance: both
        // multipliers first, then target and reward.
        generalQuestData[entry.questType] = {entry.requiredMultiplier, entry.rewardMultiplier, entry.required,
                                             entry.reward};
    }
}

// Tells two cases apart: a kind without a table throws, while a table without a fitting row gives
// an empty result. The row is returned as a copy, so it survives a later AddDailyQuest.
std::optional<QuestsModel::DailyQuestBalance> QuestsModel::GetDailyQuestBalance(DailyQuestType type,
                                                                                int levelsPlayed) const {
    const auto table = dailyQuestData.find(type);
    if (table == dailyQuestData.end()) throw std::out_of_range(fmt::format("questType {}", EnumName(type)));
    for (const DailyQuestBalance& row : table->second) {
        if (row.levels.IsLevelInRange(levelsPlayed)) return row;
    }
    return std::nullopt;
}

// Gives the base values without growth; the caller applies GrownQuestValue. Empty until
// SetGeneralQuests has delivered the kind.
std::optional<QuestsModel::GeneralQuestBalance> QuestsModel::GetGeneralQuestBalance(GeneralQuestType type) const {
    const auto found = generalQuestData.find(type);
    if (found == generalQuestData.end()) return std::nullopt;
    return found->second;
}

// The kinds that nothing counts are switched off.
QuestsSettings::QuestsSettings()
    : dailyQuests{Quest(DailyQuest2XCombo, "quest_combo2x", "ui/goal_combos"),
                  Quest(DailyQuest3XCombo, "quest_combo3x", "ui/goal_combos"),
                  Quest(DailyQuestWaiterServed, "quest_served", "ui/goal_waiters"),
                  Quest(DailyQuestEarnCoins, "quest_coins", "ui/coin"),
                  Quest(DailyQuestTodo, "quest_todo", "lobby/checklist"),
                  Quest(DailyQuestJobs, "quest_jobs", "ui/trophy"),
                  Quest(DailyQuestWinStars, "quest_stars", "ui/star"),
                  Quest(DailyQuestOpenRestaurant, "quest_open_restaurant", "lobby/shop", false),
                  Quest(DailyQuestCollectLikes, "quest_likes", "ui/like"),
                  Quest(DailyQuestServeDishes, "quest_dishes", "ui/goal_dishes"),
                  Quest(DailyQuestUpgradeTools, "quest_tools", "ui/upgrade"),
                  Quest(DailyQuestUpgradeTeam, "quest_team", "lobby/team")},
      generalQuests{Quest(GeneralQuest2XCombo, "quest_combo2x", "ui/goal_combos"),
                    Quest(GeneralQuest3XCombo, "quest_combo3x", "ui/goal_combos"),
                    Quest(GeneralQuestWaiterServed, "quest_served", "ui/goal_waiters"),
                    Quest(GeneralQuestEarnCoins, "quest_coins", "ui/coin"),
                    Quest(GeneralQuestTodo, "quest_todo", "lobby/checklist"),
                    Quest(GeneralQuestJobs, "quest_jobs", "ui/trophy"),
                    Quest(GeneralQuestWinStars, "quest_stars", "ui/star"),
                    Quest(GeneralQuestOpenRestaurant, "quest_open_restaurant", "lobby/shop", false),
                    Quest(GeneralQuestWaiterTips, "quest_tips", "ui/coin", false),
                    Quest(GeneralQuestWaiterSpeed, "quest_waiter_speed", "lobby/team", false),
                    Quest(GeneralQuestWaiterWaitingTime, "quest_waiting_time", "ui/clock", false),
                    Quest(GeneralQuestBoostFreezeTime, "quest_freeze_time", "ui/clock", false),
                    Quest(GeneralQuestBoostRefillTime, "quest_refill_time", "ui/boost_RefillTime"),
                    Quest(GeneralQuestBoostServeAll, "quest_serve_all", "ui/boost_ServeAll"),
                    Quest(GeneralQuestCollectLikes, "quest_likes", "ui/like"),
                    Quest(GeneralQuestServeDishes, "quest_dishes", "ui/goal_dishes"),
                    Quest(GeneralQuestUpgradeKitchen, "quest_tools", "ui/upgrade"),
                    Quest(GeneralQuestUpgradeTeam, "quest_team", "lobby/team")} {}

std::vector<GeneralQuestType> QuestsSettings::GetAvailableGeneralQuests(int level) const {
    return Available<GeneralQuestSettings, GeneralQuestType>(generalQuests, level);
}

std::vector<DailyQuestType> QuestsSettings::GetAvailableDailyQuests(int level) const {
    return Available<DailyQuestSettings, DailyQuestType>(dailyQuests, level);
}

// Null for a kind that is not listed. A result does not mean that the quest is offered, since
// `enabled` and startsOnLevel are not looked at.
const QuestsSettings::DailyQuestSettings* QuestsSettings::GetDailyQuest(DailyQuestType type) const {
    return FirstOf(dailyQuests, type);
}

const QuestsSettings::GeneralQuestSettings* QuestsSettings::GetGeneralQuest(GeneralQuestType type) const {
    return FirstOf(generalQuests, type);
}

// Does nothing for a kind that is not listed, and does not switch on an entry whose `enabled` is
// false.
void QuestsSettings::SetQuestLevelRestriction(DailyQuestType type, int level) {
    if (auto* entry = FirstOf(dailyQuests, type)) entry->startsOnLevel = level;
}

void QuestsSettings::SetQuestLevelRestriction(GeneralQuestType type, int level) {
    if (auto* entry = FirstOf(generalQuests, type)) entry->startsOnLevel = level;
}

}  // namespace vantorel
