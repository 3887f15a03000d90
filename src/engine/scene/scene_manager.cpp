/*
 * Loads and unloads scenes by name on top of the scene tree, and announces what happened through
 * signals. A load waits a frame, then has the tree build the scene; a single load clears the other
 * scenes after the new one is filled and before it wakes. The persistent scene is passed over when
 * others are replaced. The active and persistent references empty themselves when their scene
 * goes, and are filled again when next asked for.
 */
#include "engine/scene/scene_manager.h"

#include <stdexcept>

#include "engine/runtime/global.h"
#include "engine/scene/scene_tree.h"
#include "engine/tasks/waits.h"

namespace engine {

SceneManager& Scenes() {
    return Global<SceneManager>();
}

SceneManager::SceneManager() {
    Persistent();
}

void SceneManager::Register(std::string name, Factory factory) {
    factories.insert_or_assign(std::move(name), std::move(factory));
}

SceneLoad SceneManager::Load(std::string name, LoadSceneMode mode) {
    const auto progress = std::make_shared<float>(0.f);
    return {RunLoad(std::move(name), mode, progress), progress};
}

// The scene is made in one go. The frame before it lets a loading screen be drawn, and means that the caller's own
// scene is never destroyed under its feet.
Task<Ref<Scene>> SceneManager::RunLoad(std::string name, LoadSceneMode mode, std::shared_ptr<float> progress) {
    if (!IsRegistered(name)) throw std::invalid_argument("no scene is registered as \"" + name + "\"");
    *progress = 0.5f;
    co_await NextFrame();

    const auto wire = [&](Scene& scene) { factories.at(name)(scene.Root()); };
    const auto beforeWaking = [&](Scene& scene) {
        if (mode == LoadSceneMode::Single) ReplaceOthersWith(scene);
    };
    // If the factory throws, AddScene throws before it reaches `beforeWaking`, which is how the
    // old scenes survive a failed load.
    const Ref<Scene> scene = Global<SceneTree>().AddScene(name, wire, beforeWaking);
    loaded.Publish(scene, mode);
    co_return scene;
}

void SceneManager::ReplaceOthersWith(Scene& scene) {
    auto& tree = Global<SceneTree>();
    std::vector<std::string> names;
    for (Scene* other : tree.Scenes()) {
        if (other == &scene || other == persistent.Get()) continue;
        // The names are copied because the scenes are gone by the time `unloaded` is published.
        names.push_back(other->Name());
        other->Root().Destroy();
    }
    // Only the scheduler is below us on the stack, so nothing that is freed here is in use.
    tree.DestroyDoomed();
    for (const auto& name : names) unloaded.Publish(name);
    SetActive(scene);
}

Task<> SceneManager::Unload(Ref<Scene> scene) {
    if (!scene) co_return;
    const std::string name = scene->Name();
    // Several callers may unload the same scene. All wait for it to go, but only one that found it
    // not yet being destroyed publishes.
    const bool isFirstRequest = !scene->Root().IsBeingDestroyed();
    scene->Root().Destroy();
    co_await Until([&] { return !scene; });
    // Called for its effect: if the active scene is the one that went, a successor is chosen
    // before `unloaded` is heard.
    Active();
    if (isFirstRequest) unloaded.Publish(name);
}

Scene* SceneManager::Find(std::string_view name) const {
    for (Scene* scene : Global<SceneTree>().Scenes()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

Scene& SceneManager::Active() {
    if (!active) {
        // Makes sure that there is at least one scene, as back() needs.
        Persistent();
        SetActive(*Global<SceneTree>().Scenes().back());
    }
    return *active;
}

void SceneManager::SetActive(Scene& scene) {
    if (active.Get() == &scene) return;
    active = scene;
    activeSceneChanged.Publish(Ref(scene));
}

Object& SceneManager::Persistent() {
    if (!persistent) persistent = Global<SceneTree>().AddScene("Persistent", {});
    return persistent->Root();
}

}  // namespace engine
