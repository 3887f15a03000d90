#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "level/characters/skin_data.h"

namespace vantorel {

class SkinItemView;
class TeamUiCharacterSelector;
class TeamUpgradeCharacterAnimation;

/// The skins' tab: one character on a podium, who wears a skin that it owns and tries on one that it does not.
class TeamSkinsUI : public Component {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCharacterSelected(CharacterType character);
    void ShowCharacter(CharacterType character);
    void ShowSkin(const std::string& skinKey);
    void ShowOwnership();
    void OnSkinSelected(const std::string& skinKey);
    void OnSkinGetPressed(const StoreSkinInfo& info);
    void OnPurchaseClosed(const std::string& skinKey, bool isBought, const std::string& skinToReturn);
    Routine UpgradeAnimation();

    CharacterType selectedWaiter{};
    /// The skin that the figure shows.
    std::string currentSkinKey;
    bool upgradeAnimating = false;

    Ref<TeamUiCharacterSelector> characterSelector;
    Ref<Object> selectedCharacterPosition;
    Ref<TeamUpgradeCharacterAnimation> figure;
    Ref<Object> itemsRoot;
    std::vector<Ref<SkinItemView>> items;
};

}  // namespace vantorel
