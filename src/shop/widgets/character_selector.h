#pragma once

#include <vector>

#include "core/ui/buttons.h"
#include "level/characters/character_type.h"

namespace vantorel {

class StarsPanel;

/// A card for each character, named after it, with its name and its stars or its portrait.
class TeamUiCharacterSelector : public Component {
public:
    enum class Look { Stars, Portraits };

    /// The cards become the children of `layout`.
    static TeamUiCharacterSelector& Make(Object& layout, Look look);

    void SetActiveCharacter(CharacterType type);
    Object& CardOf(CharacterType type) const;
    /// Only with Look::Stars.
    StarsPanel& StarsOf(CharacterType type) const;
    /// Only with Look::Portraits.
    void SetPortrait(CharacterType type, Sprite portrait) const;

    Signal<CharacterType> OnCharacterSelected;

private:
    ui::PushButton& ButtonOf(CharacterType type) const { return buttons.at(static_cast<size_t>(type)); }

    std::vector<Ref<ui::PushButton>> buttons;
};

/// The text key of a character's name.
std::string NameKeyOf(CharacterType type);

}  // namespace vantorel
