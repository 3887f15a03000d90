#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace engine {

/// Fills the root of a new object, which wakes when it returns.
using Template = std::function<void(Object& root)>;

/// Templates by address, for code that must not know the feature that makes the object. Where the caller may know
/// it, it calls the factory itself. Reached through `Global<Templates>()`.
class Templates {
public:
    void Register(std::string address, Template wire);
    bool Contains(std::string_view address) const { return templates.contains(address); }

    /// Makes the object under `parent`, or in the active scene, named after the last segment of its address.
    /// An unknown address throws. Destroying the object releases it.
    Object& Instantiate(std::string_view address, Object* parent = nullptr) const;
    /// The same a frame later. It is cancelled if a given parent has gone by then.
    Task<Ref<Object>> InstantiateAsync(std::string address, Ref<Object> parent = {}) const;

private:
    std::map<std::string, Template, std::less<>> templates;
};

}  // namespace engine
