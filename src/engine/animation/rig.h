#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/sprite.h"

namespace engine {

class Object;

/// A cut-out figure: a tree of objects, its bones, that show the pictures of one skin and that an Animator moves.
/// Read from "rigs/<name>.rig" (docs/animation.md).
class Rig : public Component {
public:
    /// `prefixes` are put before a picture's name, in turn, until there is such a sprite.
    explicit Rig(std::vector<std::string> prefixes) : prefixes(std::move(prefixes)) {}

    Animator& GetAnimator() const;
    /// The first bone of that name. Throws if there is none.
    Object& Bone(std::string_view name) const;

    /// The skin's sprite of that name. Throws if it has none, unless the name ends in a question mark.
    Sprite Picture(std::string_view name) const;

private:
    std::vector<std::string> prefixes;
};

/// Builds a figure as a new child of `parent`, in the named skin or else in the file's first. It is measured in world
/// units, as sprites are: on a canvas, scale it by 100 for its natural size.
Rig& AddRig(Object& parent, const std::string& name, std::string_view skin = "");

}  // namespace engine
