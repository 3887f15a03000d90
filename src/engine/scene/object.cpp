/*
 * Builds and changes the tree of objects: parents own their children and components, and each
 * object caches whether it is active in the hierarchy. A change of activity or parent goes through
 * RefreshActivity, which updates the cached flags from there down and then calls Refresh on the
 * components they affect. Changes to the tree's shape, activity or sorting also invalidate the
 * SceneTree's order. Destroy only marks the object and hands it to the SceneTree.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/fault.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_tree.h"

namespace engine {

Object::Object(std::string name, Object* parent)
    : name(std::move(name)), parent(parent), activeInHierarchy(!parent || parent->activeInHierarchy) {
    SetParentTransform(parent, false);
}

Object::~Object() = default;

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

// All flags are set before any hook runs, so that a hook sees the tree as it will be.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    Global<SceneTree>().InvalidateOrder();
    for (Component* component : affected) component->Refresh();
}

void Object::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = activeSelf && !wiring && (!parent || parent->activeInHierarchy);
    // If the flag here does not change, nothing below can, so the walk stops; switching an object
    // on under an inactive parent wakes nothing.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->UpdateActiveFlags(affected);
}

void Object::Destroy() {
    if (doomed) return;
    doomed = true;
    Global<SceneTree>().Doom(*this);
}

bool Object::IsBeingDestroyed() const {
    return doomed || (parent && parent->IsBeingDestroyed());
}

Scene& Object::GetScene() const {
    return parent ? parent->GetScene() : *scene;
}

Object& Object::AddChild(std::string childName, Vec2 childPosition) {
    Object& child = *children.emplace_back(new Object(std::move(childName), this));
    child.SetPosition(childPosition);
    Global<SceneTree>().InvalidateOrder();
    return child;
}

void Object::SetParent(Object& newParent, bool keepWorldPlacement) {
    // Destructors that run at the end of a frame can still reach the dead.
    if (!GetLife().IsAlive()) return;
    // Nothing may be hung under a dead parent, so the object goes the same way.
    if (!newParent.GetLife().IsAlive()) return Destroy();
    if (!parent) throw std::logic_error("the root of a scene cannot be moved: " + name);
    if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // Detach looks in the old parent's list, so it must run before parent changes.
    newParent.children.push_back(Detach());
    parent = &newParent;
    SetParentTransform(parent, keepWorldPlacement);
    RefreshActivity();
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent || !GetLife().IsAlive()) return;
    auto self = Detach();
    // With the object taken out, the count is one less: the first of three, asked to go to 3, is
    // clamped to 2, the end of the remaining two.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    Global<SceneTree>().InvalidateOrder();
}

Object* Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Names may repeat, so for "Panel/Title" a first Panel without a Title does not end the
        // search; the next Panel is tried.
        if (Object* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Object::SetSorting(int layer, int order) {
    // An object with no sorting of its own differs even from {0, 0}, so setting that stops it from
    // taking its parent's.
    if (sorting == Sorting{layer, order}) return;
    sorting = Sorting{layer, order};
    Global<SceneTree>().InvalidateOrder();
}

Sorting Object::EffectiveSorting() const {
    if (sorting) return *sorting;
    return parent ? parent->EffectiveSorting() : Sorting{};
}

void Object::Attach(Component* component) {
    components.emplace_back(component);
    // Ownership and the back pointer are in place before Refresh, which reads the object and may
    // run Awake at once.
    component->object = this;
    component->Refresh();
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

void Object::InvalidateChildren() {
    for (const auto& child : children) child->Invalidate();
}

Object& Build(Object& parent, std::string name, const std::function<void(Object&)>& wire) {
    Object& object = parent.AddChild(std::move(name));
    object.wiring = true;
    // Set by hand, as there are no components yet to tell; children that wire adds start inactive
    // because of it, so nothing wakes early.
    object.activeInHierarchy = false;
    try {
        wire(object);
    } catch (...) {
        // wiring stays true here, so a later refresh cannot make the object active before it is
        // destroyed.
        object.Destroy();
        throw;
    }
    object.wiring = false;
    object.RefreshActivity();
    return object;
}

}  // namespace engine
