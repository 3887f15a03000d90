#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace vantorel {

/// What stands between a new player and the first room: the fallen tree, the boarded door and the front wall. Its
/// object stands at the world's origin.
class BlockedEntrance : public Component {
public:
    /// The chainsaw goes through the tree, which falls into logs.
    Routine CutTree();

private:
    void Awake() override;
    Object& Place(std::string_view name);

    Ref<Object> tree;
};

}  // namespace vantorel
