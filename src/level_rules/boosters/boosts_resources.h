/*
 * Derives a booster's sprite path from its enum name, so the two must match.
 */
#pragma once

#include "engine/assets/sprite.h"
#include "level_rules/boosters/boost_type.h"

namespace vantorel::BoostsResources {

inline Sprite GetSprite(BoostType type) {
    return "ui/boost_" + EnumName(type);
}

}  // namespace vantorel::BoostsResources
