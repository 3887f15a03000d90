#pragma once

#include "lobby/reference_holder.h"

namespace vantorel {

/// Builds the lobby's people under `parts.world` and their story panels under `canvas`, which lies over the top menu
/// and under popups, and fills the parts' `tobrin`, `cast` and `toDoInfoPanel`.
void AddCast(ReferenceHolder& lobby, ReferenceHolder::Parts& parts, Object& canvas);

}  // namespace vantorel
