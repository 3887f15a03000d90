#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"
#include "core/scenes/scene_contracts.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"

namespace vantorel {

class LoadingScreenView;

namespace LowEndDevice {
/// Devices with little memory get the lighter lobby.
bool IsLowEndDevice();
}  // namespace LowEndDevice

/// The one place that switches scenes, behind the loading screen. Switches run one at a time, and asking for the one
/// under way joins it. Each answers whether it succeeded; one that fails takes the player back to the lobby, or leaves
/// them where they were if there is none. Reached through `Global<SceneManagement>()`.
class SceneManagement : public Owner {
public:
    /// The template of the loading screen, which has a LoadingScreenView on its root.
    static constexpr char kLoadingScreen[] = "LoadingScreen";

    Task<bool> LoadMainMenu();
    /// Loads the menu afresh, as if for the first time in this run.
    Task<bool> ReopenMainMenu();
    /// Loads the lobby or, if it is loaded under another scene, shows it again at once.
    Task<bool> OpenLobby();
    /// Loads a restaurant, after unloading an earlier copy of it, and makes it the active scene.
    Task<bool> LoadAddressableSceneAsync(std::string sceneName, LoadSceneMode mode,
                                         std::function<void()> callback = {});
    /// Opens the shop on top of the lobby; with every restaurant completed there is none.
    Task<bool> LoadShopAsync();
    /// A level's "try again".
    Task<bool> ReloadActiveScene();
    /// The callback runs when the scene is gone, so it must not use anything of it.
    Task<> UnloadScene(Ref<Scene> scene, std::function<void()> callback);

    bool IsSwitching() const { return switching.IsRunning(); }
    /// Lasts a little longer: until the loading screen has faded away.
    bool IsScreenCovered() const;
    /// While the loading screen hides every scene, until the one loaded is made active: what waits under it need
    /// not be drawn.
    bool IsScreenOpaque() const { return opaque; }
    /// The loaded lobby, or null.
    static Scene* FindLobby();

    /// Awaited before a scene with customers in it is loaded.
    std::function<Task<>()> loadAdditionalSkins;
    /// The tablet counts the openings of its jobs tab here, since the lobby does not last.
    int ShowJobs = 0;
    /// The main menu while it is loaded, as it publishes itself on waking. Core's services that must take the player
    /// back to it ask here, since the menu is a screen above core.
    Ref<Component> mainMenu;
    /// The menu has been shown in this run; only its first showing walks the street in.
    bool mainMenuShown = false;

    Signal<> OnLobbyOpened;
    /// Before the menu, the lobby or a restaurant is loaded.
    Signal<> onPreSceneLoaded;

private:
    /// How a scene's load is shown.
    struct Route {
        std::string sceneName;
        LoadSceneMode mode;
        bool hasCustomers = false;
        /// The share of the bar that is full when the scene has woken and its content begins to load.
        float barWhenAwake = 1;
    };

    Task<bool> Switch(Route route);
    Task<bool> RunAfter(Task<> earlier, Route route);
    Task<> Load(Route route);
    /// Uncovers a lobby shown again once its pictures are back.
    Task<> RevealLobby();
    Task<> LoadContent(Ref<Scene> scene, float barStart);
    Task<> Recover(Route failed);
    bool RestoreLobby();
    LoadingScreenView& LoadingScreen();

    Ref<LoadingScreenView> loadingScreen;
    Task<bool> switching;
    std::string destination;
    Task<> revealing;
    bool opaque = false;
};

}  // namespace vantorel
