#pragma once

// What the scene switcher needs to know of the scenes that it loads.

#include <string>
#include "core/hub/mono_singleton.h"

namespace vantorel {

namespace scene_names {
inline constexpr char kLanding[] = "Landing";
inline constexpr char kMainMenu[] = "MainMenu";
inline constexpr char kLobby[] = "Lobby";
inline constexpr char kLobbyLowend[] = "LobbyLowend";
inline constexpr char kShop[] = "Shop";
}  // namespace scene_names

/// A component of a scene that goes on loading after it has woken. The loading screen stays until it is done.
class ISceneContent {
public:
    virtual ~ISceneContent() = default;

    virtual bool IsLoaded() const = 0;
    /// From 0 to 1.
    virtual float LoadProgress() const { return IsLoaded() ? 1.f : 0.f; }
    /// The scene cannot be shown, and the switch has failed.
    virtual bool HasFailed() const { return false; }
};

/// The page that the shop opens on.
enum class ShopTeamMenu { Shop, Team, Skins };

/// The lobby, which stays loaded under a level and under the shop. The level, its rules and the shop lie below the
/// lobby, and reach it through this: `ILobbyScene::instance()`.
class ILobbyScene : public ISceneContent, public SceneSingleton<ILobbyScene> {
public:
    /// Stores where the camera and the head chef are, as a level is prepared.
    virtual void SaveView() {}
    /// Hides what must not run under a level.
    virtual void OnOpenRestaurant() {}
    /// Shows again what was hidden for the scene on top.
    virtual void OnReturnToLobby() = 0;
    /// Opens the cover of the prepared level in place of the popup that is showing, which comes back if the cover is
    /// closed.
    virtual void OpenLevelCover(int /*level*/, const std::string& /*restaurantSceneName*/) {}
    virtual ShopTeamMenu ShopMenuToOpen() const { return ShopTeamMenu::Shop; }
};

}  // namespace vantorel
