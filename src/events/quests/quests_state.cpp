/*
 * Keeps the quests' progress and the general kinds' levels, and turns them into JSON and back.
 * Added progress goes to the first quest of the kind, stops at the target and marks the state
 * dirty, which tells the owner that there is something to save. Reading either gives a whole state
 * or throws, so a half-read one does not get out.
 */
#include "events/quests/quests_state.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/save/date_time_json.h"
#include "core/text/json_number.h"

namespace vantorel {
namespace {

using nlohmann::json;
/// Keeps the keys in the order in which they are written.
using ordered = nlohmann::ordered_json;

// Gives a pointer into the list, or null if the kind is absent. If a kind occurs twice, the first
// entry alone is found and so gains the progress.
template <class List, class Type>
auto* FirstOfKind(List& list, Type type) {
    const auto found = std::ranges::find(list, type, [](const auto& quest) { return quest.questTypeTyped; });
    return found == list.end() ? nullptr : &*found;
}

// Sets dirty but does not clear it, so several deeds can be counted before one save.
template <class List, class Type>
void AddProgress(List& list, Type type, int value, bool& dirty) {
    if (value <= 0) return;
    if (auto* quest = FirstOfKind(list, type); quest && quest->TryIncrement(value)) dirty = true;
}

// Writes the fields that daily and general quests share; the callers add the kind and, for daily
// quests, the rewarded flag.
ordered ProgressJson(const QuestProgress& quest) {
    ordered node = ordered::object();
    node["progress"] = quest.progress;
    node["target"] = quest.target;
    node["reward"] = quest.reward;
    return node;
}

// All three keys are required: at() throws when one is missing, and FromJson passes that on as a
// FormatError.
void ReadProgress(const json& node, QuestProgress& quest) {
    quest.progress = JsonWhole(node.at("progress"), "progress");
    quest.target = JsonWhole(node.at("target"), "target");
    quest.reward = JsonWhole(node.at("reward"), "reward");
}

template <class Enum>
Enum KindOf(const json& node) {
    // Kinds are saved as numbers, so reordering the enum would change what existing saves mean.
    // The check takes the values to run from 0 without gaps: with twelve of them, 0 to 11 pass and
    // 12 is refused.
    const int value = JsonWhole(node.at("questTypeTyped"), "questTypeTyped");
    if (value < 0 || value >= static_cast<int>(EnumValues<Enum>().size())) throw FormatError("unknown quest kind");
    return static_cast<Enum>(value);
}

const json& ListOr(const json& root, const char* key) {
    // Static, because the function returns a reference that must outlive the call. A missing list
    // and a null one both read as empty.
    static const json kEmpty = json::array();
    const auto found = root.find(key);
    return found == root.end() || found->is_null() ? kEmpty : *found;
}

}  // namespace

// Caps progress at the target: 8 of 10 plus 5 gives 10, and the next call returns false because
// the quest is complete. The result is what decides whether the state becomes dirty.
bool QuestProgress::TryIncrement(int value) {
    if (value <= 0 || IsCompleted()) return false;
    progress = std::min(target, progress + value);
    return true;
}

int QuestsSavedState::GetLevelOfGeneralQuest(GeneralQuestType questType) const {
    const auto* entry = FirstOfKind(generalQuestsLevel, questType);
    // A kind with no entry has level 0, so entries are needed only for kinds that have been
    // raised.
    return entry ? entry->level : 0;
}

void QuestsSavedState::IncrementGeneralQuestLevel(GeneralQuestType type) {
    if (auto* entry = FirstOfKind(generalQuestsLevel, type)) {
        ++entry->level;
    } else {
        // The first raise stores 1, one above the 0 reported for a missing entry.
        generalQuestsLevel.push_back({type, 1});
    }
}

void QuestsSavedState::AddDailyQuestProgress(DailyQuestType type, int value) {
    AddProgress(dailyQuestProgress, type, value, IsDirty);
}

void QuestsSavedState::AddGeneralQuestProgress(GeneralQuestType type, int value) {
    AddProgress(generalQuestsProgress, type, value, IsDirty);
}

// IsDirty is left out, as it concerns only the state in memory. The arrays keep the list order, on
// which lookups by index depend.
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
    ordered root = ordered::object();
    root["createDailyQuestsTime"] = JsonDateTime::ToNode<ordered>(createDailyQuestsTime);
    root["dailyQuestProgress"] = std::move(daily);
    root["generalQuestsProgress"] = std::move(general);
    root["generalQuestsLevel"] = std::move(levels);
    return root.dump();
}

// Fills a local state and returns it at the end, so an error in a late entry discards what was
// read before it.
QuestsSavedState QuestsSavedState::FromJson(std::string_view text) {
    QuestsSavedState state;
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw FormatError("not an object");
        // A missing time leaves the default in place, while one that is present but unreadable
        // rejects the whole text.
        if (const auto time = root.find("createDailyQuestsTime"); time != root.end()) {
            const auto read = JsonDateTime::FromNode(*time);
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
            state.generalQuestsLevel.push_back({KindOf<GeneralQuestType>(node), JsonWhole(node.at("level"), "level")});
        }
    } catch (const json::exception& error) {
        // Parse errors, missing keys and wrong types from the JSON library become the same
        // exception type that the checks above throw, so callers can handle one type.
        throw FormatError(error.what());
    }
    return state;
}

}  // namespace vantorel
