#pragma once

#include <vector>

#include "core/hub/mono_singleton.h"
#include "engine/tasks/task.h"
#include "level/characters/character_type.h"
#include "shop/prices.h"

namespace engine {
class Rig;
}

namespace vantorel {

class InfoPopupPanel;
class StarsPanel;
class TeamStatRow;
class TeamUiCharacterSelector;
class TeamUpgradeCharacterAnimation;
class TwoCurrencyBuyButton;

/// The team's tab: the six customers, what their level gives, and the button "UpgradeTeam" that buys the next one.
class TeamUI : public Component, public SceneSingleton<TeamUI> {
public:
    /// Buys the next level at the price shown, in coins or in coins and gems; opens the in-app panel if the wallet
    /// falls short. Does nothing at the top level, and until the last purchase has been shown to its end.
    void OnUpgradeClicked();
    /// Whether there is a team tab whose stars are flying or whose bars are growing. The player cannot leave it then.
    static bool IsAnimating() { return instance() && instance()->upgradeAnimating; }

private:
    // team_ui_layout.cpp
    void Awake() override;
    void AddFigures();
    void DressFigures();
    void AddStatsPanel();
    void ShowInfo(std::string_view key, const Object& button);

    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterSelected(CharacterType type);
    void UpgradePopup();
    Routine DoUpgrade();
    void SendStar(CharacterType type, int level);

    ComplexCost upgradeCost;
    bool purchaseRunning = false;
    bool upgradeAnimating = false;

    Ref<Object> popup;
    Ref<StarsPanel> starsInPopup;
    Ref<TeamStatRow> timeRow;
    Ref<TeamStatRow> tipsRow;
    Ref<TwoCurrencyBuyButton> upgradeButton;
    Ref<Object> topLevelMark;
    Ref<InfoPopupPanel> infoPanel;
    Ref<TeamUiCharacterSelector> characterSelector;
    /// By CharacterType.
    std::vector<Ref<TeamUpgradeCharacterAnimation>> allWaiters;
    Ref<Rig> tobrin;
};

}  // namespace vantorel
