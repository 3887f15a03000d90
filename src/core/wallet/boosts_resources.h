/*
 * Builds a booster's sprite name by putting "ui/boost_" before its enum name.
 */
#pragma once

#include "core/catalog/boost_type.h"
#include "engine/assets/sprite.h"

namespace vantorel::BoostsResources {

inline Sprite GetSprite(BoostType type) {
    return "ui/boost_" + EnumName(type);
}

}  // namespace vantorel::BoostsResources
