/*
 * Drives the scene switcher through opening the lobby, loading a scene on top of it, reloading and
 * failing, and checks when the loading screen covers the game. The fixture registers small scenes
 * whose counters record what the switcher did. The tests move time forward with RunFor and Frames,
 * then read those counters.
 */
#include "core/scenes/scene_management.h"

#include "core/scenes/asset_reference_instantiator.h"
#include "core/scenes/loading_screen_view.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/search.h"
#include "engine/scene/templates.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

struct FakeLobby : Component, ILobbyScene {
    // Real time, so pausing the game does not hold the lobby back. A lobby made at 10 s counts as
    // loaded only after 12 s, which leaves a stretch in which the cover has to stay up.
    bool IsLoaded() const override { return Time::RealNow() > readyAt; }
    void OnReturnToLobby() override { ++returns; }
    double readyAt = Time::RealNow() + 2;
    int returns = 0;
};

/// A scene whose content is a template that does not exist.
struct HollowScene : Component, ISceneContent {
    // The fixture registers no template of this name. Both queries below read loader, so they need
    // Awake to have run.
    void Awake() override { loader = GetObject().Add<AssetReferenceInstantiator>("Missing"); }
    bool IsLoaded() const override { return loader->LoadState() == AssetReferenceInstantiator::State::Loaded; }
    bool HasFailed() const override { return loader->LoadState() == AssetReferenceInstantiator::State::Failed; }
    Ref<AssetReferenceInstantiator> loader;
};

class SceneManagementTest : public EngineTest {
protected:
    SceneManagementTest() {
        platform::ProvidePlatform();
        Global<Templates>().Register(SceneManagement::kLoadingScreen,
                                     [](Object& root) { root.Add<LoadingScreenView>(); });
        Scenes().Register("Lobby", [](Object& root) { root.Add<FakeLobby>(); });
        Scenes().Register("Kitchen", [this](Object&) {
            ++kitchensMade;
            // Taken while the new kitchen is being made: if a reload made it before unloading the
            // old one, this would be higher than at the first load.
            sceneCountWhenMade = Global<SceneTree>().Scenes().size();
        });
        Scenes().Register("Hollow", [](Object& root) { root.Add<HollowScene>(); });
    }

    static bool IsCovered() { return FindInScenes<LoadingScreenView>() != nullptr; }
    static SceneManagement& Switcher() { return Global<SceneManagement>(); }
    void EnterLobby() {
        Switcher().OpenLobby();
        RunFor(5);
    }

    int kitchensMade = 0;
    std::size_t sceneCountWhenMade = 0;
};

TEST_F(SceneManagementTest, TheLobbyIsCoveredUntilItsRoomsAreThereAndThenRestoredBehindABriefCover) {
    int opened = 0;
    Switcher().OnLobbyOpened.Subscribe(&runtime, [&] { ++opened; });
    Switcher().OpenLobby();
    RunFor(2);
    Switcher().OpenLobby();
    EXPECT_TRUE(IsCovered());
    RunFor(2);
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(opened, 1);

    // With the lobby loaded, the result is there without running a frame. A single return also
    // shows that the repeated call during loading did not count as one.
    EXPECT_TRUE(Switcher().OpenLobby().Result());
    EXPECT_EQ(FindInScenes<FakeLobby>()->returns, 1);
    EXPECT_EQ(opened, 2);
    // Its pictures come back under the loading screen, so that the wait for them is not seen.
    EXPECT_TRUE(IsCovered());
    RunFor(1);
    EXPECT_FALSE(IsCovered());
}

TEST_F(SceneManagementTest, ADoubleTapLoadsOnceAndAReplayUnloadsFirstEvenWhilePaused) {
    EnterLobby();
    int callbacks = 0;
    for (int tap = 0; tap < 2; ++tap) {
        Switcher().LoadAddressableSceneAsync("Kitchen", LoadSceneMode::Additive, [&] { ++callbacks; });
        Frames(5);
    }
    RunFor(3);
    EXPECT_EQ(kitchensMade, 1);
    EXPECT_EQ(callbacks, 1);

    const auto scenesTheFirstTime = sceneCountWhenMade;
    Time::SetScale(0);
    // No frame runs between these two calls, so the second meets a reload that is still under way.
    // The total of 2 kitchens is one from the first load and one from both calls together.
    Switcher().ReloadActiveScene();
    Switcher().ReloadActiveScene();
    RunFor(3);
    EXPECT_EQ(kitchensMade, 2);
    EXPECT_EQ(sceneCountWhenMade, scenesTheFirstTime);
    EXPECT_EQ(Scenes().Active().Name(), "Kitchen");
    EXPECT_FALSE(IsCovered());
}

TEST_F(SceneManagementTest, AFailedLoadSaysSoAndGivesTheLobbyBack) {
    EnterLobby();
    int expectedReturns = 0;
    // Two ways to fail: the first name is not registered at all, the second is a registered scene
    // whose content cannot load.
    for (const char* scene : {"Unknown", "Hollow"}) {
        const auto load = Switcher().LoadAddressableSceneAsync(scene, LoadSceneMode::Additive, [] { ADD_FAILURE(); });
        RunFor(2);
        EXPECT_FALSE(load.Result()) << scene;
        EXPECT_FALSE(TakeFaults().empty());
        EXPECT_FALSE(IsCovered());
        EXPECT_EQ(Scenes().Active().Name(), "Lobby");
        EXPECT_EQ(FindInScenes<FakeLobby>()->returns, ++expectedReturns);
    }
}

}  // namespace
}  // namespace vantorel
