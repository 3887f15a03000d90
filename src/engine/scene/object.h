#pragma once

#include <compare>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// Higher is drawn later and touched first. Equals go by their order in the tree.
struct Sorting {
    int layer = 0;
    int order = 0;
    auto operator<=>(const Sorting&) const = default;
};

/// A node of a scene, in the world or in the UI. It owns its components and its children. Nothing is freed before
/// the end of the frame, so a reference is good until the next wait; keep a Ref for longer.
class Object final : public Owner, public Transform {
public:
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the scene's root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Wakes, enables or disables the components here and below before it returns.
    void SetActive(bool active);

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const;

    /// Null for the root of a scene.
    Object* Parent() const { return parent; }
    Scene& GetScene() const;
    Object& AddChild(std::string childName, Vec2 childPosition = {0, 0});
    /// Becomes the last child of `newParent`, which may be in another scene.
    void SetParent(Object& newParent, bool keepWorldPlacement = true);
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so the loop may change it.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// The index is clamped to those that exist.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent ? parent->ChildCount() : 0); }
    /// The object at a path of names such as "Panel/Title", or null. More searches are in search.h.
    Object* Find(std::string_view path) const;

    /// An object without a sorting of its own takes its parent's.
    void SetSorting(int layer, int order = 0);
    const std::optional<Sorting>& OwnSorting() const { return sorting; }
    Sorting EffectiveSorting() const;

    /// On an object that is active in the hierarchy, the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    /// The first component of a class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class SceneTree;
    friend Object& Build(Object&, std::string, const std::function<void(Object&)>&);

    Object(std::string name, Object* parent);
    void Attach(Component* component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void InvalidateChildren() override;
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    std::unique_ptr<Object> Detach();

    std::string name;
    std::string tag;
    Object* parent;
    Scene* scene = nullptr;  // Set on roots only.
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::optional<Sorting> sorting;
    bool activeSelf = true;
    bool activeInHierarchy;
    bool wiring = false;
    bool doomed = false;
};

/// Makes a child of `parent` and lets `wire` fill it. Nothing in it wakes until `wire` has returned. If `wire`
/// throws, the half-made object is destroyed without waking.
Object& Build(Object& parent, std::string name, const std::function<void(Object&)>& wire);

}  // namespace engine
