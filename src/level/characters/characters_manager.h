#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/events/game_event.h"
#include "engine/scene/object.h"
#include "level/characters/skin_data.h"

namespace engine {
class Rig;
}

namespace vantorel {

class CharacterView;

/// A skin was opened for all characters.
struct SkinsUpdatesEvent : GameEvent<> {};

/// The customers' skins and figures, reached through `Global<CharactersManager>()`. What each character owns and
/// wears is read from the save store at every question, so it follows a restored save.
class CharactersManager : public Owner {
public:
    CharactersManager();

    /// Saves a new player's wardrobe.
    void Initialize();
    /// Registers the skins that the player's progress offers, and those that somebody owns.
    void LoadAdditionalSkins();

    /// The level's customer in the skin it wears, under `parent` at `position`. The object is made once and reused.
    CharacterView& CreateCharacter(CharacterType character, Vec2 position, Object& parent);
    /// The whole figure with its feet at the parent's origin, 4.9 units tall; it replaces the character's last one.
    Rig& CreateShopCharacterWithSkin(CharacterType character, const std::string& skinKey, Object& parent);
    void ReleaseShopCharacter(CharacterType character);
    /// Parks the customers for the next level, and releases the shop's figures.
    void DestroyAllCharacters();

    void OpenSkinForCharacter(CharacterType character, const std::string& skinKey);
    void OpenSkinForAllCharacters(const std::string& skinKey);
    /// A skin that the character does not own is ignored.
    void SelectSkinForCharacter(CharacterType character, const std::string& skinKey);
    std::string GetCharacterSelectedSkin(CharacterType character) const;
    bool IsSkinOwned(CharacterType character, const std::string& skinKey) const;
    bool IsSkinSelected(CharacterType character, const std::string& skinKey) const;

    std::optional<StoreSkinInfo> TryGetSkinInfoForCharacter(CharacterType character, const std::string& skinKey) const;
    /// The skins on offer, in the table's order.
    std::vector<StoreSkinInfo> GetAvailableSkinsForCharacter(CharacterType character) const;

private:
    const SkinData* FindSkin(CharacterType character, const std::string& skinKey) const;
    std::string SkinToShow(CharacterType character, const std::string& skinKey) const;
    void Park(CharacterView& view);

    std::vector<SkinData> skins;
    std::set<std::string> allSkins;
    std::set<std::string> availableSkins;
    std::map<std::pair<CharacterType, std::string>, Ref<CharacterView>> loadedSkins;
    std::map<CharacterType, Ref<Object>> loadedShopSkins;
    Ref<Object> cacheParent;
};

}  // namespace vantorel
