#pragma once

#include "core/hub/mono_singleton.h"
#include "core/scenes/scene_contracts.h"

namespace vantorel {

class AssetReferenceInstantiator;

/// Registers the scene "Shop" and the restaurants' pages.
void RegisterShop();

/// The scene that lies on the lobby and shows either the equipment or the team and its skins, as the lobby asks. Its
/// top panel has "Back", "Coins", "Gems" and "Settings".
class ShopSceneRoot : public Component, public ISceneContent, public SceneSingleton<ShopSceneRoot> {
public:
    bool IsLoaded() const override;
    bool HasFailed() const override;

    /// Does nothing while a team upgrade is being shown.
    void GoToLobby();
    void ShowMenuButton(bool show) { menuButton->SetActive(show); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddEquipmentPage(Object& canvas);
    void AddTopPanel(Object& canvas);

    Ref<AssetReferenceInstantiator> pageLoader;
    Ref<Object> menuButton;
};

}  // namespace vantorel
