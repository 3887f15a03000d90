#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace engine {

/// A tree of objects that is loaded and unloaded as one. The root carries the scene's name and stays at the origin.
class Scene : public Owner {
public:
    const std::string& Name() const { return root->Name(); }
    Object& Root() const { return *root; }

private:
    friend class SceneTree;
    std::unique_ptr<Object> root;
};

}  // namespace engine
