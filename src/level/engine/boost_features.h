#pragma once

#include "level/engine/level_types.h"

namespace vantorel {

enum class BoostType;

/// The feature that a booster switches on for the rest of a level; NoFeature for one that acts otherwise.
SpecialGameplayFeature GetSpecialGameplayFeature(BoostType boostType);

}  // namespace vantorel
