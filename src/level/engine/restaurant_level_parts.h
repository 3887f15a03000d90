#pragma once

#include "level/customers/customer_floor.h"
#include "level/engine/restaurant_level.h"

namespace vantorel {

class Equipment;

/// Kept out of the level's header, which every kitchen includes.
struct RestaurantLevel::Parts {
    // From the level's start on.
    std::vector<Ref<Equipment>> activeEquipments;
    std::optional<CustomerFloor> customers;
};

}  // namespace vantorel
