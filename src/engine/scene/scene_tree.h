#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Owns the scenes, and runs the hooks and the destruction of what is in them. Game code uses SceneManager.
class SceneTree {
public:
    /// In the order of loading.
    std::vector<Scene*> Scenes() const;
    /// `beforeWaking` runs between `wire` and the first Awake. Destroying a scene's root unloads it.
    Scene& AddScene(std::string name, const std::function<void(Scene&)>& wire,
                    const std::function<void(Scene&)>& beforeWaking = {});

    /// Every active object, back to front: by sorting, then scene by scene, parents first. The list is good until
    /// the tree next changes.
    const std::vector<Object*>& DrawOrder();
    /// Changes whenever DrawOrder may have, and whenever a component is enabled or disabled.
    std::uint64_t OrderVersion() const { return orderVersion; }
    void InvalidateOrder() { ++orderVersion; }

    void Enlist(Component& enabled);
    void StartNewComponents();
    void Update();
    void LateUpdate();
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();

    void Doom(Object& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    void DestroyEverything();

private:
    /// A component for as long as it stays enabled.
    struct Entry {
        Component* component;
        Life whileEnabled;
    };
    struct Sorted {
        Sorting sorting;
        std::size_t treeIndex;
        Object* object;
    };

    void RunHook(std::vector<Entry>& entries, void (Component::*hook)(), bool Component::*wanted);
    void CollectActive(Object& object, Sorting inherited);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);

    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<Entry> unstarted;
    std::vector<Entry> updating;
    std::vector<Entry> lateUpdating;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<Scene>> deadScenes;

    std::vector<Sorted> sorted;
    std::vector<Object*> drawOrder;
    std::uint64_t orderVersion = 1;
    std::uint64_t drawOrderVersion = 0;
};

}  // namespace engine
