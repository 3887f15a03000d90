#pragma once

// Searches of the object tree. They go parents first, in child order, and include the object they start from.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

enum class Inactive { Skip, Include };

/// The first object for which `test` holds, below `root` or, if that is null, in every loaded scene.
Object* FindObject(const Object* root, Inactive inactive, const std::function<bool(Object&)>& test);

/// The first active object with that name in any scene, or null.
Object* FindByName(std::string_view name);

/// Every component of a class or interface on the object itself.
template <class T>
std::vector<T*> FindAllOn(const Object& object) {
    std::vector<T*> found;
    for (const auto& component : object.Components()) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* FindInChildren(const Object& root, Inactive inactive = Inactive::Skip) {
    Object* object = FindObject(&root, inactive, [](Object& o) { return o.Get<T>() != nullptr; });
    return object ? object->Get<T>() : nullptr;
}

template <class T>
T* FindInParents(const Object& start) {
    for (const Object* object = &start; object; object = object->Parent()) {
        if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* FindInScenes(Inactive inactive = Inactive::Skip) {
    Object* object = FindObject(nullptr, inactive, [](Object& o) { return o.Get<T>() != nullptr; });
    return object ? object->Get<T>() : nullptr;
}

/// Every component of a class or interface below `root` or, if that is null, in every loaded scene.
template <class T>
std::vector<T*> FindAll(const Object* root, Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    FindObject(root, inactive, [&](Object& object) {
        for (T* match : FindAllOn<T>(object)) found.push_back(match);
        return false;
    });
    return found;
}

}  // namespace engine
