#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/animation/rig.h"
#include "engine/scene/object.h"

namespace vantorel {

/// Adds a rig at the size that people have in the building.
inline Animator& AddLobbyFigure(Object& parent, const std::string& rigName) {
    constexpr float kScale = 0.48f;
    Rig& rig = AddRig(parent, rigName);
    rig.GetObject().SetScale(kScale);
    return rig.GetAnimator();
}

}  // namespace vantorel
