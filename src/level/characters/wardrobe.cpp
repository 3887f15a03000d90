#include "level/characters/wardrobe.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/save/gprefs.h"
#include "core/save/json_node.h"
#include "core/save/saved_record.h"
#include "core/text/parse.h"
#include "level/characters/skin_data.h"

namespace vantorel {
namespace {

CharactersStateData CreateDefaultCharacterState() {
    using enum CharacterType;
    CharactersStateData data;
    for (const CharacterType character : {FLYNN, MIA, MIKE, JENNY, LOUIE, OLLIE}) {
        data.States.push_back({character, {DefaultSkinsKey}, DefaultSkinsKey});
    }
    return data;
}

void ReadState(const JsonNode& stored, CharactersStateData& data) {
    const auto character = TryParseEnum<CharacterType>(stored.TextOf("Character"));
    if (!character) return;
    CharacterState& state = data.GetCharacterState(*character);
    if (const JsonNode* opened = stored.Find("OpenedSkins")) {
        for (const JsonNode& skin : opened->Children()) state.OpenSkin(skin.Text());
    }
    if (!stored.TextOf("SelectedSkin").empty()) state.SelectedSkin = stored.TextOf("SelectedSkin");
}

nlohmann::ordered_json JsonOf(const CharacterState& state) {
    return {{"Character", static_cast<int>(state.Character)},
            {"OpenedSkins", state.OpenedSkins},
            {"SelectedSkin", state.SelectedSkin}};
}

}  // namespace

bool CharacterState::OwnSkin(const std::string& skinKey) const {
    return std::ranges::count(OpenedSkins, skinKey) > 0;
}

void CharacterState::OpenSkin(const std::string& skinKey) {
    if (!OwnSkin(skinKey)) OpenedSkins.push_back(skinKey);
}

CharactersStateData CharactersStateData::Load() {
    CharactersStateData data = CreateDefaultCharacterState();
    const std::optional<JsonNode> stored = ReadSaved(CharactersStateDataKey, "the characters' skins", ParseJsonText);
    if (const JsonNode* states = stored ? stored->Find("States") : nullptr) {
        for (const JsonNode& state : states->Children()) ReadState(state, data);
    }
    return data;
}

void CharactersStateData::Save() const {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    std::ranges::transform(States, std::back_inserter(states), JsonOf);
    const nlohmann::ordered_json stored{{"States", std::move(states)}};
    GPrefs::SetString(CharactersStateDataKey, stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

CharacterState& CharactersStateData::GetCharacterState(CharacterType character) {
    const auto found = std::ranges::find(States, character, &CharacterState::Character);
    if (found == States.end()) throw std::out_of_range("Unknown character");
    return *found;
}

}  // namespace vantorel
