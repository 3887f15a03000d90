#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// A scene on its way. Awaiting `task` gives the scene once it has woken, or throws why it could not be made.
struct SceneLoad {
    Task<Ref<Scene>> task;
    std::shared_ptr<const float> progress;

    bool IsDone() const { return !task.IsRunning(); }
    /// From 0 to 1.
    float Progress() const { return IsDone() ? 1 : *progress; }
};

/// Loads and unloads scenes by name. Reached through `Scenes()`.
class SceneManager : public Owner {
public:
    /// Fills the root of a new scene, which wakes when it returns.
    using Factory = std::function<void(Object& root)>;

    SceneManager();

    void Register(std::string name, Factory factory);
    bool IsRegistered(std::string_view name) const { return factories.contains(name); }

    /// A single load becomes the active scene, and replaces the others before it wakes. If the new scene cannot be
    /// made, the old ones stay.
    SceneLoad Load(std::string name, LoadSceneMode mode);
    /// Ends in the next frame, when the scene is gone.
    Task<> Unload(Ref<Scene> scene);

    /// The loaded scene of that name, or null.
    Scene* Find(std::string_view name) const;
    /// Where objects without a better parent go. When it is unloaded, the newest other scene takes over.
    Scene& Active();
    void SetActive(Scene& scene);

    /// The root of the objects that survive every load.
    Object& Persistent();
    void KeepAcrossScenes(Object& object) { object.SetParent(Persistent()); }

    /// After the scene has woken and before it starts.
    Signal<Ref<Scene>, LoadSceneMode> loaded;
    Signal<Ref<Scene>> activeSceneChanged;
    /// With the scene's name, once it is gone.
    Signal<std::string> unloaded;

private:
    Task<Ref<Scene>> RunLoad(std::string name, LoadSceneMode mode, std::shared_ptr<float> progress);
    void ReplaceOthersWith(Scene& scene);

    std::map<std::string, Factory, std::less<>> factories;
    Ref<Scene> persistent;
    Ref<Scene> active;
};

SceneManager& Scenes();

}  // namespace engine
