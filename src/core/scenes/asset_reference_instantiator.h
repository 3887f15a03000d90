#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/base/signal.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace vantorel {

/// Makes one object from an addressed template, when its scene starts or on request, and releases it when it goes.
class AssetReferenceInstantiator : public Component {
public:
    enum class State { NotLoaded, Loading, Loaded, Failed };

    /// Without a parent the object is made under this component's own.
    explicit AssetReferenceInstantiator(std::string reference, Ref<Object> parent = {})
        : reference(std::move(reference)), parent(std::move(parent)) {}

    /// Only the first call does anything.
    Task<> Load();
    State LoadState() const { return loadState; }
    Ref<Object> Result() const { return result; }

    bool autoload = true;
    bool makeFirstSibling = false;
    Signal<Ref<Object>> OnLoad;

private:
    void Start() override;
    void OnDestroy() override;

    std::string reference;
    Ref<Object> parent;
    Ref<Object> result;
    State loadState = State::NotLoaded;
};

}  // namespace vantorel
