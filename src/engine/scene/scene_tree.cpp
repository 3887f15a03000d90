/*
 * Builds scenes, runs the component hooks, works out the draw order and carries out destruction.
 * Enabling a component enlists it; it is started once, and its update hooks run only after that.
 * Destruction has two stages: objects and components are first doomed by reference, then
 * DestroyDoomed tells them, ends their lives and parks them in the dead lists until the last round
 * is over. The draw order is cached against a version number that changes to the tree must raise.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <tuple>

#include "engine/base/fault.h"
#include "engine/runtime/global.h"
#include "engine/scene/search.h"
#include "engine/tasks/scheduler.h"

namespace engine {

std::vector<Scene*> SceneTree::Scenes() const {
    std::vector<Scene*> list;
    for (const auto& scene : scenes) list.push_back(scene.get());
    return list;
}

Scene& SceneTree::AddScene(std::string name, const std::function<void(Scene&)>& wire,
                           const std::function<void(Scene&)>& beforeWaking) {
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>());
    scene.root.reset(new Object(std::move(name), nullptr));
    Object& root = *scene.root;
    root.scene = &scene;
    root.wiring = true;
    // The root stays inactive while it is filled, which holds back waking until RefreshActivity
    // below.
    root.activeInHierarchy = false;
    try {
        if (wire) wire(scene);
    } catch (...) {
        // The half-filled scene goes the way of any other, when DestroyDoomed next runs.
        root.Destroy();
        throw;
    }
    if (beforeWaking) beforeWaking(scene);
    root.wiring = false;
    root.RefreshActivity();
    return scene;
}

const std::vector<Object*>& SceneTree::DrawOrder() {
    if (drawOrderVersion == orderVersion) return drawOrder;
    drawOrderVersion = orderVersion;
    sorted.clear();
    for (const auto& scene : scenes) CollectActive(scene->Root(), {});
    // The tree index makes every key unique, so equal layers and orders keep tree order although
    // the sort is not stable. With (layer, order) of (0, 1), (0, 0), (0, 0) at indexes 0, 1, 2,
    // the result is 1, 2, 0.
    std::ranges::sort(sorted, {},
                      [](const Sorted& s) { return std::tuple(s.sorting.layer, s.sorting.order, s.treeIndex); });
    drawOrder.clear();
    for (const Sorted& entry : sorted) drawOrder.push_back(entry.object);
    return drawOrder;
}

void SceneTree::CollectActive(Object& object, Sorting inherited) {
    if (!object.activeInHierarchy) return;
    // An object without a sorting of its own takes that of its nearest ancestor with one, or the
    // default at the root.
    const Sorting sorting = object.sorting.value_or(inherited);
    sorted.push_back({sorting, sorted.size(), &object});
    for (const auto& child : object.children) CollectActive(*child, sorting);
}

void SceneTree::Enlist(Component& enabled) {
    // This life ends when the component is disabled, so enabling it again adds a fresh entry while
    // the old one is dead and gets dropped.
    const Entry entry{&enabled, enabled.whileEnabled.GetLife()};
    if (!enabled.started) unstarted.push_back(entry);
    if (enabled.updates) updating.push_back(entry);
    if (enabled.lateUpdates) lateUpdating.push_back(entry);
}

// The hook loops go by index because a hook may enable more components.
void SceneTree::StartNewComponents() {
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        if (!unstarted[i].whileEnabled.IsAlive()) continue;
        Component& component = *unstarted[i].component;
        // Set first, so that a Start which turns its component off and on again does not enlist it
        // for another.
        component.started = true;
        Guarded([&] { component.Start(); });
    }
    unstarted.clear();
}

void SceneTree::RunHook(std::vector<Entry>& entries, void (Component::*hook)(), bool Component::*wanted) {
    // The count is taken once, so components enabled by a hook wait for the next run. The pointer
    // is followed only after the life is checked, because a dead entry may point at freed memory.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        Component* component = entries[i].component;
        if (entries[i].whileEnabled.IsAlive() && component->started) Guarded([&] { (component->*hook)(); });
    }
    std::erase_if(entries, [&](const Entry& e) { return !e.whileEnabled.IsAlive() || !(e.component->*wanted); });
}

void SceneTree::Update() {
    RunHook(updating, &Component::Update, &Component::updates);
}

void SceneTree::LateUpdate() {
    RunHook(lateUpdating, &Component::LateUpdate, &Component::lateUpdates);
}

void SceneTree::NotifyFocus(bool hasFocus) {
    for (Component* component : FindAll<Component>(nullptr)) {
        if (component->awake) Guarded([&] { component->OnFocus(hasFocus); });
    }
}

void SceneTree::NotifyQuit() {
    // Unlike a change of focus, quitting is also told to components on inactive objects, provided
    // they have woken.
    for (Component* component : FindAll<Component>(nullptr, Inactive::Include)) {
        if (component->awake) Guarded([&] { component->OnQuit(); });
    }
}

// Hooks and unwinding coroutines may doom more, hence the rounds. Memory is freed last, when nothing more can run.
void SceneTree::DestroyDoomed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // The list is emptied before it is walked, since hooks may add to it. A reference is empty
        // if its target has already gone, for example because it was doomed twice.
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
        Global<Scheduler>().StopOrphans();
    }
    InvalidateOrder();
    deadComponents.clear();
    deadObjects.clear();
    deadScenes.clear();
}

void SceneTree::DestroyNow(Component& component) {
    component.NotifyDestroy();
    component.EndLife();
    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves to the dead list, so the component's memory outlasts the hooks still to run
    // in this and later rounds.
    deadComponents.push_back(std::move(*place));
    siblings.erase(place);
}

void SceneTree::DestroyNow(Object& object) {
    // Everything is disabled before anything is destroyed, and all handles stay alive through both.
    object.SetActive(false);
    // A hook may move something to safety, or into the dying object.
    for (bool toldAny = true; std::exchange(toldAny, false);) {
        // The search is repeated until a pass tells nobody. If a hook in the first pass adds a
        // component here, the second pass tells it, and the third finds nothing new and ends the
        // loop.
        for (Component* component : FindAll<Component>(&object, Inactive::Include)) {
            // The list was made before the hooks ran, so a component in it may have been told or
            // moved out since.
            if (component->destroyed || !component->object->IsWithin(object)) continue;
            component->NotifyDestroy();
            toldAny = true;
        }
    }
    // The test is false everywhere, which turns the search into a walk over the whole subtree.
    FindObject(&object, Inactive::Include, [](Object& dying) {
        for (const auto& component : dying.components) component->EndLife();
        dying.EndLife();
        return false;
    });
    if (object.parent) {
        deadObjects.push_back(object.Detach());
    } else {
        // This empties the references to the scene, which is what SceneManager::Unload waits for.
        object.scene->EndLife();
        const auto place = std::ranges::find(scenes, object.scene, &std::unique_ptr<Scene>::get);
        deadScenes.push_back(std::move(*place));
        scenes.erase(place);
    }
}

// The newest scene goes first, so that what lasts for the whole run serves the others to the end.
void SceneTree::DestroyEverything() {
    // The list is looked at afresh each round, so a scene added by a hook during the teardown is
    // destroyed too.
    while (!scenes.empty()) {
        scenes.back()->Root().Destroy();
        DestroyDoomed();
    }
}

}  // namespace engine
