#pragma once

#include <string>
#include <vector>

#include "level/characters/character_type.h"

namespace vantorel {

inline constexpr char CharactersStateDataKey[] = "CharactersState";

/// What one character owns and wears.
struct CharacterState {
    CharacterType Character{};
    std::vector<std::string> OpenedSkins;
    std::string SelectedSkin;

    bool OwnSkin(const std::string& skinKey) const;
    void OpenSkin(const std::string& skinKey);
};

/// Everybody's wardrobe, as the save store keeps it.
struct CharactersStateData {
    /// Always has a state for every character: what is missing or unreadable is a new player's.
    static CharactersStateData Load();
    void Save() const;

    CharacterState& GetCharacterState(CharacterType character);

    std::vector<CharacterState> States;
};

}  // namespace vantorel
