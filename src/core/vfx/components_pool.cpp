/*
 * Builds pooled objects through a stored function and recycles used ones from a stack kept
 * inactive under the scene root. A request tries Restore first and turns to Create only when that
 * returns null; storing asks Holds before it calls Keep. The pool merely refers to its objects, so
 * a stored one may be destroyed while it waits.
 */
#include "core/vfx/components_pool.h"

#include <algorithm>

#include "core/prelude.h"
#include "engine/base/fault.h"
#include "engine/scene/scene.h"

namespace vantorel {
namespace {

void Place(Object& object, Vec2 position, float rotation) {
    object.SetWorldPosition(position);
    object.SetRotation(rotation);
}

}  // namespace

Object& ObjectPool::Create(Object& parent, const std::type_info& type, Vec2 position, float rotation) {
    if (!reference) throw std::logic_error("The pool of " + TypeName(type) + " has no reference");
    return Build(parent, TypeName(type), [&](Object& object) {
        reference(object);
        Place(object, position, rotation);
    });
}

Object* ObjectPool::Restore(Object& parent, Vec2 position, float rotation) {
    // Dead entries go first, because the last entry is dereferenced below without another check.
    std::erase_if(pool, [](const Ref<Object>& stored) { return !stored || stored->IsBeingDestroyed(); });
    if (pool.empty()) return nullptr;
    Object& object = *pool.back();
    pool.pop_back();
    object.SetParent(parent, false);
    Place(object, position, rotation);
    // Activated last, so that it wakes under its new parent and already in place.
    object.SetActive(true);
    return &object;
}

bool ObjectPool::Holds(const Object& object) const {
    return std::ranges::find(pool, &object, &Ref<Object>::Get) != pool.end();
}

// An item keeps its own scale through both moves, so that it comes back like a new one, whatever its parents' scales.
void ObjectPool::Keep(Object& object) {
    object.SetActive(false);
    object.SetParent(object.GetScene().Root(), false);
    pool.emplace_back(object);
}

}  // namespace vantorel
