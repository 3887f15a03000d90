#include "core/scenes/scene_management.h"

#include <stdexcept>

#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/scenes/loading_screen_view.h"
#include "engine/base/fault.h"
#include "engine/render/window.h"
#include "engine/runtime/global.h"
#include "engine/scene/search.h"
#include "engine/scene/templates.h"
#include "engine/tasks/waits.h"
#include "platform/device.h"

namespace vantorel {
namespace {

using namespace scene_names;

constexpr int kLowEndMemoryMb = 2048;

constexpr float kBarStepSeconds = 0.3f;
constexpr float kBarFinishSeconds = 0.5f;
constexpr float kFadeOutDelay = 0.5f;
/// A lobby shown again stays covered this long after its pictures are whole, so that the player sees it settled.
constexpr float kRevealDelay = 0.1f;
constexpr float kBarWhenLobbyWakes = 0.3f;
constexpr float kBarWhenLevelWakes = 0.5f;

const char* LobbyName() {
    return LowEndDevice::IsLowEndDevice() ? kLobbyLowend : kLobby;
}

Task<bool> Answer(bool succeeded) {
    co_return succeeded;
}

}  // namespace

bool LowEndDevice::IsLowEndDevice() {
    return Global<platform::Device>().SystemMemoryMb() <= kLowEndMemoryMb;
}

bool SceneManagement::IsScreenCovered() const {
    return IsSwitching() || (loadingScreen && loadingScreen->GetObject().IsActiveSelf());
}

Scene* SceneManagement::FindLobby() {
    return Scenes().Find(LobbyName());
}

Task<bool> SceneManagement::LoadMainMenu() {
    return Switch({kMainMenu, LoadSceneMode::Single});
}

Task<bool> SceneManagement::ReopenMainMenu() {
    mainMenuShown = false;
    return LoadMainMenu();
}

Task<bool> SceneManagement::OpenLobby() {
    const bool isOnItsWay = IsSwitching() && destination == LobbyName();
    if (!isOnItsWay && RestoreLobby()) return Answer(true);
    return Switch({LobbyName(), LoadSceneMode::Single, false, kBarWhenLobbyWakes});
}

Task<bool> SceneManagement::LoadAddressableSceneAsync(std::string sceneName, LoadSceneMode mode,
                                                      std::function<void()> callback) {
    if (sceneName == kShop) throw std::invalid_argument("Use SceneManagement.instance.LoadShop()");
    if (sceneName == kLobby) sceneName = LobbyName();
    const bool isRepeat = IsSwitching() && destination == sceneName;
    const Task<bool> load = Switch({sceneName, mode, true, kBarWhenLevelWakes});
    const bool succeeded = co_await load;
    if (succeeded && !isRepeat && callback) callback();
    co_return succeeded;
}

Task<bool> SceneManagement::LoadShopAsync() {
    if (!Global<AppModel>().IndexOfRestaurantOfLevelsWon(Progress::LevelsWon())) return Answer(false);
    return Switch({kShop, LoadSceneMode::Additive, true, kBarWhenLevelWakes});
}

// During a switch the active scene is not the one that the player asked for again.
Task<bool> SceneManagement::ReloadActiveScene() {
    if (IsSwitching()) return switching;
    return LoadAddressableSceneAsync(Scenes().Active().Name(), LoadSceneMode::Additive);
}

Task<> SceneManagement::UnloadScene(Ref<Scene> scene, std::function<void()> callback) {
    co_await Scenes().Unload(scene);
    callback();
}

Task<bool> SceneManagement::Switch(Route route) {
    if (!IsSwitching() || destination != route.sceneName) {
        destination = route.sceneName;
        switching = RunAfter(switching, std::move(route));
    }
    return switching;
}

Task<bool> SceneManagement::RunAfter(Task<> earlier, Route route) {
    co_await earlier;
    earlier = {};
    try {
        co_await Load(route);
        co_return true;
    } catch (...) {
        ReportFault(std::current_exception());
    }
    co_await Recover(route);
    co_return false;
}

Task<> SceneManagement::Load(Route route) {
    LoadingScreenView& screen = LoadingScreen();
    const bool isRestaurant = route.hasCustomers && route.sceneName != kShop;
    screen.Reset();
    if (isRestaurant) onPreSceneLoaded.Publish();
    co_await screen.FadeInAsync();
    opaque = true;
    // What waits under it hides first, so that its pictures make room for those of the scene to come.
    co_await NextFrame();

    if (!route.hasCustomers) onPreSceneLoaded.Publish();
    screen.DoProgress(route.barWhenAwake, kBarStepSeconds);
    if (route.hasCustomers && loadAdditionalSkins) co_await loadAdditionalSkins();
    if (route.mode == LoadSceneMode::Additive) co_await Scenes().Unload(Scenes().Find(route.sceneName));

    const SceneLoad load = Scenes().Load(route.sceneName, route.mode);
    const Ref<Scene> scene = co_await load.task;
    if (route.sceneName == LobbyName()) OnLobbyOpened.Publish();
    co_await LoadContent(scene, route.barWhenAwake);
    if (scene) Scenes().SetActive(scene);
    // Behind the loading screen, so that no sprite of the scene is ever left out.
    Global<Window>().CompleteNextFrame();
    opaque = false;

    if (route.hasCustomers) {
        co_await screen.DoProgress(1, kBarFinishSeconds);
        screen.Hide();
    } else {
        screen.DoProgress(1, kBarFinishSeconds);
        screen.FadeOut(kFadeOutDelay);
    }
}

Task<> SceneManagement::LoadContent(Ref<Scene> scene, float barStart) {
    const Ref<ISceneContent> content = FindInChildren<ISceneContent>(scene->Root(), Inactive::Include);
    while (content && !content->IsLoaded()) {
        if (content->HasFailed()) throw std::runtime_error("the scene \"" + scene->Name() + "\" could not be filled");
        LoadingScreen().DoProgress(barStart + (1 - barStart) * content->LoadProgress(), kBarStepSeconds);
        co_await NextFrame();
    }
}

Task<> SceneManagement::Recover(Route failed) {
    opaque = false;
    if (failed.mode == LoadSceneMode::Additive) co_await Scenes().Unload(Scenes().Find(failed.sceneName));
    if (loadingScreen) loadingScreen->Hide();
    // A level that stood alone has left nothing to show.
    if (!RestoreLobby() && &Scenes().Active().Root() == &Scenes().Persistent() && failed.hasCustomers) OpenLobby();
}

bool SceneManagement::RestoreLobby() {
    Scene* lobby = FindLobby();
    if (!lobby) return false;
    if (auto* holder = FindInChildren<ILobbyScene>(lobby->Root(), Inactive::Include)) holder->OnReturnToLobby();
    revealing = RevealLobby();
    OnLobbyOpened.Publish();
    return true;
}

// Its rooms were held small under the scene that was in front. The loading screen hides them until they are whole
// again, so that the wait for them is never seen as a frozen lobby: the first frame under it asks for the pages, the
// next waits for those that have not come.
Task<> SceneManagement::RevealLobby() {
    LoadingScreenView& screen = LoadingScreen();
    // Nothing is left to load but pictures, which take a moment.
    screen.DoProgress(1, 0);
    screen.Show();
    co_await NextFrame();
    Global<Window>().CompleteNextFrame();
    screen.FadeOut(kRevealDelay);
}

LoadingScreenView& SceneManagement::LoadingScreen() {
    if (!loadingScreen) {
        loadingScreen =
            Global<Templates>().Instantiate(kLoadingScreen, &Scenes().Persistent()).Require<LoadingScreenView>();
        loadingScreen->Hide();
    }
    return loadingScreen;
}

}  // namespace vantorel
