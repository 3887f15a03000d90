#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/spot_rule.h"
#include "level/orders/orders_provider.h"

namespace vantorel {

class Kitchen;

/// Free starting equipment: a purchase key, and the least value that it holds. A count that purchases have raised
/// stays as it is.
struct Gift {
    std::string key;
    int value = 1;
};

/// Whether a second finger plays too.
enum class Touch { Multi, Single };

/// Everything that makes one restaurant's kitchen. The level reads its names; the kitchen builds from the rest.
struct KitchenRecord {
    std::string sceneName;
    /// Holds the kitchen's pictures and each dish's bubble sprite, "dish_" and the dish's name.
    std::string atlas;
    /// The `EnumNameList` of its `Items` enumeration.
    std::string_view dishNames;
    /// The `EnumNameList` of its equipment, whose names the station keys are made of.
    std::string_view equipmentNames;
    /// A save key that marks the first visit, which `openedEvent` reports. Empty for none.
    std::string openedMark;
    std::string_view openedEvent;
    Touch touch = Touch::Multi;
    /// Every count of spots that purchases change. The shop page sells by the same rules.
    std::vector<SpotRulePtr> spots;
    /// Given at start-up, and again by the kitchen and its shop page.
    std::vector<Gift> gifts;
    /// Places the stations. Purchases are read once, when the scene is built.
    void (*layout)(Kitchen& kitchen) = nullptr;

    DishMenu Menu() const { return {dishNames, atlas}; }
};

/// Raises each gift's key to its value where the save holds less. Nothing is charged for them.
void GiveGifts(const KitchenRecord& kitchen);

}  // namespace vantorel
