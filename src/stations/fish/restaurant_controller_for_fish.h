#pragma once

#include "core/model/items.h"
#include "level/engine/main_resturant.h"

namespace vantorel {

/// The level of the fish restaurant.
class RestaurantControllerForFish : public MainResturant<Items::ItemForFishRestaurant> {
public:
    RestaurantControllerForFish();

private:
    void DoOnAwake() override;
};

/// The factory of the scene "FishRestaurant".
void BuildFishRestaurant(Object& root);

}  // namespace vantorel
