#include "events/quests/quests_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/save/data_utils.h"
#include "core/save/gprefs.h"
#include "core/text/parse.h"
#include "engine/base/log.h"

namespace vantorel {
namespace {

using nlohmann::json;
/// Keeps the keys in the order in which they are written.
using ordered = nlohmann::ordered_json;

constexpr std::string_view kDamagedSuffix = ".damaged";
constexpr std::string_view kOldMarker = "DailyQuestSeed";
constexpr std::string_view kOldGeneralMarker = "GeneralQuestSeed";
constexpr std::string_view kOldDate = "DailyQuestTime";
constexpr int kOldSlots = 5;

template <class List, class Type>
auto* FirstOfKind(List& list, Type type) {
    const auto found = std::ranges::find(list, type, [](const auto& quest) { return quest.questTypeTyped; });
    return found == list.end() ? nullptr : &*found;
}

template <class List, class Type>
void AddProgress(List& list, Type type, int value, bool& dirty) {
    if (value <= 0) return;
    if (auto* quest = FirstOfKind(list, type); quest && quest->TryIncrement(value)) dirty = true;
}

ordered ProgressJson(const QuestProgress& quest) {
    ordered node = ordered::object();
    node["progress"] = quest.progress;
    node["target"] = quest.target;
    node["reward"] = quest.reward;
    return node;
}

void ReadProgress(const json& node, QuestProgress& quest) {
    quest.progress = node.at("progress").get<int>();
    quest.target = node.at("target").get<int>();
    quest.reward = node.at("reward").get<int>();
}

template <class Enum>
Enum KindOf(const json& node) {
    const int value = node.at("questTypeTyped").get<int>();
    if (value < 0 || value >= static_cast<int>(EnumValues<Enum>().size())) throw FormatError("unknown quest kind");
    return static_cast<Enum>(value);
}

const json& ListOr(const json& root, const char* key) {
    static const json kEmpty = json::array();
    const auto found = root.find(key);
    return found == root.end() || found->is_null() ? kEmpty : *found;
}

std::optional<QuestsModel::DailyQuestBalance> DailyBalance(const QuestsModel& model, DailyQuestType type) {
    if (!model.HasDailyTable(type)) return std::nullopt;
    return model.GetDailyQuestBalance(type, DataUtils::GetTotalsLevelsPlayed());
}

void ApplyGeneralBalance(const QuestsModel::GeneralQuestBalance& balance, int level, QuestProgress& quest) {
    quest.target = GrownQuestValue(balance.target, balance.targetMultiplier, level);
    quest.reward = GrownQuestValue(balance.reward, balance.rewardMultiplier, level);
}

}  // namespace

bool QuestProgress::TryIncrement(int value) {
    if (value <= 0 || IsCompleted()) return false;
    progress = std::min(target, progress + value);
    return true;
}

int QuestsSavedState::GetLevelOfGeneralQuest(GeneralQuestType questType) const {
    const auto* entry = FirstOfKind(generalQuestsLevel, questType);
    return entry ? entry->level : 0;
}

void QuestsSavedState::IncrementGeneralQuestLevel(GeneralQuestType type) {
    if (auto* entry = FirstOfKind(generalQuestsLevel, type)) {
        ++entry->level;
    } else {
        generalQuestsLevel.push_back({type, 1});
    }
}

void QuestsSavedState::AddDailyQuestProgress(DailyQuestType type, int value) {
    AddProgress(dailyQuestProgress, type, value, IsDirty);
}

void QuestsSavedState::AddGeneralQuestProgress(GeneralQuestType type, int value) {
    AddProgress(generalQuestsProgress, type, value, IsDirty);
}

std::string QuestsSavedState::ToJson() const {
    ordered daily = ordered::array();
    for (const DailyQuestProgress& quest : dailyQuestProgress) {
        ordered node = ProgressJson(quest);
        node["questTypeTyped"] = static_cast<int>(quest.questTypeTyped);
        node["rewarded"] = quest.rewarded;
        daily.push_back(std::move(node));
    }
    ordered general = ordered::array();
    for (const GeneralQuestProgress& quest : generalQuestsProgress) {
        ordered node = ProgressJson(quest);
        node["questTypeTyped"] = static_cast<int>(quest.questTypeTyped);
        general.push_back(std::move(node));
    }
    ordered levels = ordered::array();
    for (const GeneralQuestLevel& entry : generalQuestsLevel) {
        ordered node = ordered::object();
        node["questTypeTyped"] = static_cast<int>(entry.questTypeTyped);
        node["level"] = entry.level;
        levels.push_back(std::move(node));
    }
    // Written by hand so that the keys keep their order.
    return fmt::format(R"({{"createDailyQuestsTime":{},"dailyQuestProgress":{},"generalQuestsProgress":{},)"
                       R"("generalQuestsLevel":{}}})",
                       JsonDateTime::ToJson(createDailyQuestsTime), daily.dump(), general.dump(), levels.dump());
}

QuestsSavedState QuestsSavedState::FromJson(std::string_view text) {
    QuestsSavedState state;
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw FormatError("not an object");
        if (const auto time = root.find("createDailyQuestsTime"); time != root.end()) {
            const auto read = JsonDateTime::FromJson(time->dump());
            if (!read) throw FormatError("unreadable createDailyQuestsTime");
            state.createDailyQuestsTime = *read;
        }
        for (const json& node : ListOr(root, "dailyQuestProgress")) {
            DailyQuestProgress quest;
            ReadProgress(node, quest);
            quest.questTypeTyped = KindOf<DailyQuestType>(node);
            quest.rewarded = node.at("rewarded").get<bool>();
            state.dailyQuestProgress.push_back(quest);
        }
        for (const json& node : ListOr(root, "generalQuestsProgress")) {
            GeneralQuestProgress quest;
            ReadProgress(node, quest);
            quest.questTypeTyped = KindOf<GeneralQuestType>(node);
            state.generalQuestsProgress.push_back(quest);
        }
        for (const json& node : ListOr(root, "generalQuestsLevel")) {
            state.generalQuestsLevel.push_back({KindOf<GeneralQuestType>(node), node.at("level").get<int>()});
        }
    } catch (const json::exception& error) {
        throw FormatError(error.what());
    }
    return state;
}

std::optional<QuestsSavedState> QuestsStateRepository::Load() {
    if (auto migrated = Migrate()) return migrated;
    return ReadFromStore();
}

void QuestsStateRepository::Save(const QuestsSavedState* state) {
    if (!state) return LogError("Trying to save questState equals to null");
    GPrefs::SetString(kKey, state->ToJson());
}

std::optional<QuestsSavedState> QuestsStateRepository::ReadFromStore() {
    const std::string text = GPrefs::GetString(kKey);
    if (text.empty()) return std::nullopt;
    QuestsSavedState state;
    try {
        state = QuestsSavedState::FromJson(text);
    } catch (const FormatError& error) {
        LogError("The saved quests cannot be read, new ones are drawn: {}", error.what());
        GPrefs::SetString(fmt::format("{}{}", kKey, kDamagedSuffix), text);
        GPrefs::DeleteKey(kKey);
        return std::nullopt;
    }
    for (DailyQuestProgress& quest : state.dailyQuestProgress) {
        if (const auto row = DailyBalance(model, quest.questTypeTyped)) {
            quest.target = row->target;
            quest.reward = row->reward;
        }
    }
    for (GeneralQuestProgress& quest : state.generalQuestsProgress) {
        if (const auto balance = model.GetGeneralQuestBalance(quest.questTypeTyped)) {
            ApplyGeneralBalance(*balance, state.GetLevelOfGeneralQuest(quest.questTypeTyped), quest);
        }
    }
    return state;
}

std::optional<QuestsSavedState> QuestsStateRepository::Migrate() {
    if (GPrefs::GetString(kOldMarker).empty()) return std::nullopt;
    QuestsSavedState state;
    // An unreadable date counts as an old day, so that the daily list is drawn anew.
    if (const auto date = TryParseDateTime(GPrefs::GetString(kOldDate))) {
        state.createDailyQuestsTime = DateOf(*date);
    } else {
        LogWarning("The old daily quests' date cannot be read; they are drawn anew");
    }
    for (const std::string_view key : {kOldDate, kOldMarker, kOldGeneralMarker}) GPrefs::DeleteKey(key);

    for (int i = 0; i < kOldSlots; ++i) {
        const std::string slot = fmt::format("DailyQuest{}", i);
        const int kind = GPrefs::GetInt(slot, -1);
        if (kind < 0 || kind >= static_cast<int>(EnumValues<DailyQuestType>().size())) {
            GPrefs::DeleteKey(slot);
            continue;
        }
        const auto type = static_cast<DailyQuestType>(kind);
        const int progress = GPrefs::GetInt(EnumName(type), 0);
        const auto row = DailyBalance(model, type);
        if (!row) continue;
        DailyQuestProgress quest;
        quest.questTypeTyped = type;
        quest.target = row->target;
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
        ApplyGeneralBalance(*balance, GPrefs::GetInt(EnumName(type) + "Level", 0), quest);
        quest.progress = std::clamp(GPrefs::GetInt(EnumName(type), 0), 0, quest.target);
        state.generalQuestsProgress.push_back(quest);
        GPrefs::DeleteKey(slot);
    }
    // The levels carry on, so that later quests of a kind keep growing.
    for (const DailyQuestType type : EnumValues<DailyQuestType>()) GPrefs::DeleteKey(EnumName(type));
    for (const GeneralQuestType type : EnumValues<GeneralQuestType>()) {
        const std::string levelKey = EnumName(type) + "Level";
        if (const int level = GPrefs::GetInt(levelKey, 0); level > 0) state.generalQuestsLevel.push_back({type, level});
        GPrefs::DeleteKey(EnumName(type));
        GPrefs::DeleteKey(levelKey);
    }
    return state;
}

}  // namespace vantorel
