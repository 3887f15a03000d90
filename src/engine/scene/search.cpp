#include "engine/scene/search.h"

#include "engine/runtime/global.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

// Below the start it is each object's own switch that counts, so a template can be searched while it is wired.
Object* Search(Object& object, Inactive inactive, const std::function<bool(Object&)>& test) {
    if (test(object)) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (inactive == Inactive::Skip && !child.IsActiveSelf()) continue;
        if (Object* found = Search(child, inactive, test)) return found;
    }
    return nullptr;
}

}  // namespace

Object* FindObject(const Object* root, Inactive inactive, const std::function<bool(Object&)>& test) {
    if (root) return Search(const_cast<Object&>(*root), inactive, test);
    for (Scene* scene : Global<SceneTree>().Scenes()) {
        if (inactive == Inactive::Skip && !scene->Root().IsActiveSelf()) continue;
        if (Object* found = Search(scene->Root(), inactive, test)) return found;
    }
    return nullptr;
}

Object* FindByName(std::string_view name) {
    return FindObject(nullptr, Inactive::Skip, [&](Object& object) { return object.Name() == name; });
}

}  // namespace engine
