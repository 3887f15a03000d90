#pragma once

#include "core/text/named_enum.h"
#include "level/engine/restaurant_level.h"

namespace vantorel {

/// The level of a restaurant whose dishes are `T`, one of the `Items` enumerations.
template <class T>
class MainResturant : public RestaurantLevel {
public:
    /// `atlas` holds the dishes' bubble sprites, each named "dish_" and its enumerator.
    MainResturant(std::string sceneName, std::string atlas)
        : RestaurantLevel(std::move(sceneName), {EnumNameList(T{}), std::move(atlas)}) {}
};

}  // namespace vantorel
