/*
 * Keeps each character's owned and selected skins, and moves them to and from one JSON text in the
 * save store. Load starts from a new player's wardrobe and lays the stored states over it, so a
 * state that is absent from the save keeps its defaults. Changes made through GetCharacterState
 * stay in memory until Save writes the whole wardrobe again.
 */
#include "level/characters/wardrobe.h"

#include <fmt/format.h>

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
    // A character left out here has no state after Load, and GetCharacterState then throws for it,
    // so a new character must be added to this list.
    for (const CharacterType character : {FLYNN, MIA, MIKE, JENNY, LOUIE, OLLIE}) {
        data.States.push_back({character, {DefaultSkinsKey}, DefaultSkinsKey});
    }
    return data;
}

void ReadState(const JsonNode& stored, CharactersStateData& data) {
    const auto character = TryParseEnum<CharacterType>(stored.TextOf("Character"));
    // A stored state whose character can't be parsed is skipped, and the others are still read.
    if (!character) return;
    CharacterState& state = data.GetCharacterState(*character);
    if (const JsonNode* opened = stored.Find("OpenedSkins")) {
        // OpenSkin ignores a skin already owned. The default state owns DefaultSkin, so a stored
        // list that names it again still leaves it there once.
        for (const JsonNode& skin : opened->Children()) state.OpenSkin(skin.Text());
    }
    if (!stored.TextOf("SelectedSkin").empty()) state.SelectedSkin = stored.TextOf("SelectedSkin");
}

std::string Quoted(const std::string& text) {
    return ToJsonText(JsonNode::QuotedLeaf(text));
}

std::string JsonOf(const CharacterState& state) {
    std::vector<std::string> opened;
    std::ranges::transform(state.OpenedSkins, std::back_inserter(opened), Quoted);
    // Doubled braces are fmt's way to write literal ones; the single pairs are the places for the
    // values.
    return fmt::format(R"({{"Character":{},"OpenedSkins":[{}],"SelectedSkin":{}}})", static_cast<int>(state.Character),
                       fmt::join(opened, ","), Quoted(state.SelectedSkin));
}

}  // namespace

bool CharacterState::OwnSkin(const std::string& skinKey) const {
    return std::ranges::count(OpenedSkins, skinKey) > 0;
}

void CharacterState::OpenSkin(const std::string& skinKey) {
    if (!OwnSkin(skinKey)) OpenedSkins.push_back(skinKey);
}

CharactersStateData CharactersStateData::Load() {
    return ReadSaved(CharactersStateDataKey, "the wardrobe",
                     [](const std::string& text) {
                         CharactersStateData data = CreateDefaultCharacterState();
                         const JsonNode stored = ParseJsonText(text);
                         if (const JsonNode* states = stored.Find("States")) {
                             for (const JsonNode& state : states->Children()) ReadState(state, data);
                         }
                         return data;
                     })
        .value_or(CreateDefaultCharacterState());
}

void CharactersStateData::Save() const {
    std::vector<std::string> states;
    std::ranges::transform(States, std::back_inserter(states), JsonOf);
    GPrefs::SetString(CharactersStateDataKey, fmt::format(R"({{"States":[{}]}})", fmt::join(states, ",")));
}

CharacterState& CharactersStateData::GetCharacterState(CharacterType character) {
    const auto found = std::ranges::find(States, character, &CharacterState::Character);
    // The reference returned below points into States, so it must not be kept across a change to
    // that vector's size.
    if (found == States.end()) throw std::out_of_range("Unknown character");
    return *found;
}

}  // namespace vantorel
